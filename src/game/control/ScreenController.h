#pragma once
// The life of the current screen or zoom: loads its external assets, builds its class, moves its
// children into view one a frame, starts it at its parallax position, freezes and restores it,
// stands a snapshot in for it during a change, enlarges that snapshot when a zoom opens, and
// disposes screen, assets and snapshot. It also gives screens a black fade over everything, a
// scripted pan of the parallax layers and a switch that blocks input on the screen.
//
// An external movie "NAME.movie" is shown as its symbol NAME (or its only symbol).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/control/PerspectiveObject.h"
#include "game/interfaces/IDisposable.h"
#include "game/interfaces/IFreezable.h"
#include "game/interfaces/IScreenController.h"
#include "game/utils/SnapShot.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timer.h"
#include "runtime/display/tween/Tween.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

class GameModel;
class ScreenCore;

class ScreenController final : public IScreenController,
                               public IDisposable,
                               public IFreezable,
                               public runtime::LifetimeOwner {
 public:
  explicit ScreenController(runtime::EventDispatcher* dispatcher);
  ~ScreenController() override;
  ScreenController(const ScreenController&) = delete;
  ScreenController& operator=(const ScreenController&) = delete;

  // ---- IScreenController ----------------------------------------------------------------------
  void loadExternalAssets(std::shared_ptr<ScreenVO> externalVO = nullptr) override;
  ContainerPtr getExternalContent(const std::string& name) override;
  SoundPtr getLoadedSound(const std::string& name) override;
  void blackout(bool block = true, Callback onBlack = nullptr, Callback onFinish = nullptr,
                double time = NAN) override;
  void setScreenBlocked(bool blocked) override;
  [[nodiscard]] bool screenBlocked() const override { return _screenBlocked; }
  [[nodiscard]] ContainerPtr screenParent() const override { return _screenParent; }
  [[nodiscard]] ContainerPtr screenContainer() const override { return _screenContainer; }
  [[nodiscard]] ContainerPtr screenDummy() const override { return _screenDummy; }
  void removeScreenFromContainer(bool setParentToNull = true) override;
  void hideScreenContainer() override;
  void restoreScreenContainer() override;
  void animateAccLayers(Point to, std::optional<Point> from = std::nullopt,
                        Callback onComplete = nullptr, double time = 6, Ease ease = nullptr,
                        bool autoUnblock = true) override;

  // ---- the shell's side -----------------------------------------------------------------------
  /// Builds the screen of `vo` into `parent` at child `index` (-1: on top).
  void init(std::shared_ptr<ScreenVO> vo = nullptr, ContainerPtr parent = nullptr, int index = -1);
  [[nodiscard]] const Callback& onScreenReady() const { return _onScreenReady; }
  void setOnScreenReady(Callback callback);
  [[nodiscard]] bool isScreenReady() const { return _isScreenReady; }
  void start() override;
  void freeze() override;
  void restore() override;
  void updateOnScreenStarted();
  void playMusic();
  void setSnapshot(int width = 0, int height = 0, bool disposeScreen = true,
                   const std::string& quality = "low", double x = NAN);
  void zoomToPoint(double alpha = 0);
  void disposeScreen(bool removeParent = true);
  void disposeSnapshot();
  void dispose() override;
  void initLayers();
  /// Every block goes, whoever set it: the controller's own, or a screen's on the layer.
  void unblockScreen();
  void continueBlackout();
  [[nodiscard]] const std::shared_ptr<ScreenCore>& screen() const { return _screen; }
  [[nodiscard]] const std::shared_ptr<ScreenVO>& vo() const { return _vo; }
  [[nodiscard]] const std::shared_ptr<SnapShot>& snapshot() const { return _snapshot; }
  void setState(const std::string& state);
  void playLector(bool delayed = false);
  [[nodiscard]] std::string traceParams() const;

  /// Called when the zoom-in enlargement ends.
  Callback onZoomInCompleted;
  /// The value of the running pan, or none.
  std::optional<Point> accAnimateValue;

  /// The music to play for a record's music entry: "a;cond:b" plays b while cond is "true".
  [[nodiscard]] static std::string musicFor(const std::string& musicName,
                                            const std::function<bool(const std::string&)>& isTrue);
  /// The parallax factor of layer `i` of `n`; none when the entry makes no layer.
  [[nodiscard]] static std::optional<double> layerFactor(const std::string& factor, int i, int n);

 private:
  void assetsLoadingCompleted();
  void assetLoadError(const std::string& name, const runtime::LoadError& error);
  void assetDone();
  void disposeExternal();
  void initScreen();
  void addScreenToContainer();
  void placeContainer();
  void asyncAdd();
  void onMoveFrame(runtime::Event& event);
  void screenReady();
  void killExcluded();
  static void removeElements(runtime::DisplayObjectContainer& parent, const XmlList& elements);
  void startAccelerometer();
  void stopAccelerometer();
  void startPanTween(double seconds, runtime::Ease ease, Ease custom);
  void accAnimateCompleted();
  void hideBlackComplete();
  void disposeSnapshotPixels();
  static void stopAllClips(runtime::DisplayObjectContainer& clip);
  [[nodiscard]] GameModel& model() const;

  runtime::EventDispatcher* _dispatcher;
  std::shared_ptr<ScreenVO> _vo;
  std::shared_ptr<ScreenCore> _screen;
  int _screenDisplayIndex = -1;
  ContainerPtr _screenParent;
  std::shared_ptr<runtime::Sprite> _screenContainer;
  std::shared_ptr<runtime::Sprite> _screenDummy;
  unsigned _childs = 0;
  unsigned _currentChild = 0;
  bool _moving = false;
  runtime::Timer::Handle _lectorTimeout;

  /// The loads of the current asset queue; a new queue lapses the old one's callbacks.
  std::shared_ptr<runtime::LifetimeOwner> _assetsQueue;
  int _assetsPending = 0;
  std::map<std::string, runtime::MovieDataPtr, std::less<>> _loadedMovies;
  std::map<std::string, std::shared_ptr<runtime::DisplayObjectContainer>, std::less<>> _shown;
  std::map<std::string, runtime::ImagePtr, std::less<>> _loadedImages;
  std::map<std::string, runtime::SoundBytes, std::less<>> _loadedSounds;
  bool _autoInitScreen = true;

  bool _isScreenReady = false;
  Callback _onScreenReady;
  std::shared_ptr<SnapShot> _snapshot;
  std::optional<runtime::Matrix> _snapshotMatrix;
  double _lastPositionX = NAN;
  std::vector<std::shared_ptr<PerspectiveObject>> _layers;
  bool _screenBlocked = false;

  std::shared_ptr<runtime::Shape> _black;
  Callback _onBlackVisibleHandler;
  Callback _onBlackFinishHandler;
  double _blackoutTime = 1;

  /// The pan's x lives here so the tween can reach it.
  std::shared_ptr<float> _panX;
  runtime::TweenPtr _panTween;
  Callback _accAnimateComplete;
  bool _accAutoUnblock = true;
  std::optional<Point> _accAnimateTo;
  double _accAnimateStopTime = 0;
  double _accAnimateTime = 0;
};

}  // namespace umbrakor::game
