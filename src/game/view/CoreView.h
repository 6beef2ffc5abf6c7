#pragma once
// The application object's first level, the shell every edition shares: start-up from the
// display's arrival to the running menu, the game-state machine, and the one road every change
// of screen or zoom takes: request, snapshot, cover (cutscene or intro), the old screen
// disposed under black, the new one built, started and uncovered.
//
// While a change is under way further requests are refused, except the way back to the menu,
// which takes over from any point: every new screen starts unblocked, and nothing of the old
// one reaches it.

#include <filesystem>
#include <memory>
#include <string>

#include "game/ShellParts.h"
#include "game/interaction/IStateController.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/events/KeyboardEvent.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::runtime {
class Mixer;
class Stage;
class MovieLoader;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class GameModel;
class GameDispatcher;
class ScreenController;
class Cutscene;
class GameEvent;
class DoorButtonEvent;
class ChangeScreenEvent;
class ZoomScreenEvent;
class QueueSoundLoader;

class CoreView : public runtime::Sprite {
 public:
  /// What the application stands on: the runtime's loaders and the folder of the packaged
  /// configuration.
  struct Services {
    runtime::MovieLoader* movies = nullptr;
    runtime::LoadQueue* loads = nullptr;
    /// The sound output; none plays the game in silence.
    runtime::Mixer* mixer = nullptr;
    std::filesystem::path configFolder;
  };

  explicit CoreView(Services services);
  ~CoreView() override;

  /// The change road's current cover, for tests and the scripted player.
  [[nodiscard]] bool changeUnderway() const { return _changeUnderway; }
  [[nodiscard]] const std::shared_ptr<ScreenController>& screenController() const {
    return _screenController;
  }
  [[nodiscard]] bool introRunning() const { return _intro.view != nullptr; }
  /// Ends the intro at once (the pause popup's way back to the menu).
  void disposeIntro();
  /// The change requests, as the bus delivers them.
  void doorSelectedHandler(DoorButtonEvent& event);
  void changeScreenHandler(ChangeScreenEvent& event);
  void showZoomScreenHandler(ZoomScreenEvent& event);
  void hideZoomScreenHandler(ZoomScreenEvent& event);
  /// Leaves the open zoom for its screen, as the close-zoom arrow does.
  void hideZoom();

 protected:
  // ---- hooks of the levels --------------------------------------------------------------------
  virtual void escHandler(runtime::KeyboardEvent& event);
  virtual void configModel();
  /// True: go on to the rest of start-up at once.
  virtual bool initGameModel();
  virtual void languageLoadingCompleted() {}
  virtual void configSize() {}
  virtual void init();
  virtual void startMenu();
  virtual void showPopup(GameEvent& /*event*/) {}
  virtual void scaleModeChanged(GameEvent& /*event*/) {}
  virtual void updateFPSEqualizer() {}
  virtual void deactivateHandler(runtime::Event& event);
  virtual void activateHandler(runtime::Event& event);
  virtual void screenChanged() {}
  virtual void setScreenSnapshot();
  virtual void introShow();
  virtual void initCurrentClip();

  void preinit();
  void loadNext();
  void updateNavigation();
  void setFrameRate(double fps);
  [[nodiscard]] runtime::Stage* stageRoot() const { return _stage; }
  [[nodiscard]] GameModel& model() const;

  Services _services;
  runtime::Stage* _stage = nullptr;
  GameDispatcher* _dispatcher = nullptr;
  std::shared_ptr<ScreenController> _screenController;
  std::shared_ptr<runtime::DisplayObjectContainer> _navigationContainer;
  std::shared_ptr<Cutscene> _cutscene;
  IntroParts _intro;
  IndexParts _screenIndex;
  int _nextScreenIndex = 0;
  bool _started = false;
  std::unique_ptr<QueueSoundLoader> _soundLoader;

 private:
  void addedToStageHandler(runtime::Event& event);
  void keyDown(runtime::KeyboardEvent& event);
  void onActivate(runtime::Event& event);
  void onDeactivate(runtime::Event& event);
  void onShowPopup(GameEvent& event);
  void onScaleModeChanged(GameEvent& event);
  void pickLanguage();
  void applyVolumes();
  void registerFonts();
  void addBusListeners();
  [[nodiscard]] bool mayChange() const;
  void zoomToPoint();
  void setNextCutscene();
  void initCutscene();
  void startCutscene();
  void onIntroReady(runtime::Event& event);
  void onIntroFinished(runtime::Event& event);
  void cutsceneReady(runtime::Event& event);
  void cleanGC();
  void changeToNewScreen();
  void screenReadyHandler();
  void cutsceneOutHandler(runtime::Event& event);
  void showIndexHandler(runtime::Event& event);
  void newIndexSelectedHandler(runtime::Event& event);
  void indexHiddenHandler(runtime::Event& event);
  void indexVisibleHandler(runtime::Event& event);
  void removeCutscene();
  [[nodiscard]] int stateOfCurrent() const;
  void startRecordTarget(const StartScreenParams& start);
  /// Ends a change under way so the way back to the menu can take over.
  void abandonChange();

  /// True from a change's start until its screen is uncovered.
  bool _changeUnderway = false;
  /// Counts the changes, so a cover of a change that was taken over finds it is stale.
  unsigned _changeSerial = 0;
};

}  // namespace umbrakor::game
