#pragma once
// The application for phones and tablets: scales itself to the device and publishes the
// visible part of the design area, keeps the vignette frame, follows the application's life
// (keep-awake, muting, freezing and stopping in the background), turns the hardware keys into
// requests and holds the pause popup's layer.

#include <memory>
#include <string>

#include "game/interfaces/Geometry.h"
#include "game/view/CoreView.h"
#include "game/view/Winieta.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Timer.h"

namespace umbrakor::game {

class UmbrakorMobile : public CoreView {
 public:
  static constexpr int FULL_W = 1360;
  static constexpr int STAGE_W = 1024;
  static constexpr int STAGE_H = 768;
  static constexpr int STAGE_FULL_DIFF = FULL_W - STAGE_W;
  static constexpr double RATIO_4_3 = 1.3333333333333333;
  static constexpr double RATIO_WIDE = 1.7708333333333333;

  /// How the application sits on a display of that size.
  struct Sizing {
    double scale = 1;
    int x = 0;
    int y = 0;
    Rect visible;
    bool wide = false;
  };
  [[nodiscard]] static Sizing sizingFor(double screenW, double screenH);

  explicit UmbrakorMobile(Services services);

  /// Opens a popup of that type, or closes the open one.
  void popup(const std::string& type = "");
  void exitESCPopup();
  void backToMenu();
  void resetState();
  void closeApp(bool save = true);
  [[nodiscard]] bool popupOpen() const { return _escState == 1; }
  [[nodiscard]] const std::string& popupType() const { return _escType; }

 protected:
  void escHandler(runtime::KeyboardEvent& event) override;
  void configModel() override;
  bool initGameModel() override { return false; }
  void languageLoadingCompleted() override;
  void configSize() override;
  void init() override;
  void startMenu() override;
  void showPopup(GameEvent& event) override;
  void scaleModeChanged(GameEvent& event) override;
  void updateFPSEqualizer() override;
  void deactivateHandler(runtime::Event& event) override;
  void activateHandler(runtime::Event& event) override;
  void setScreenSnapshot() override;
  void introShow() override;
  void initCurrentClip() override;
  void setSize();

  std::shared_ptr<Winieta> _winieta;
  bool _useWinieta = true;
  double _screenW = STAGE_W;
  double _screenH = STAGE_H;
  int _stageShift = 168;

 private:
  void stopAppOnDeactivate();
  void onExit(runtime::Event& event);
  void onSuspend(runtime::Event& event);
  void onInvoke(runtime::Event& event);
  void screenEventHandler(GameEvent& event);
  void mouseDownBlock(runtime::Event& event);
  void openPopup(const std::string& type);
  void hideESCPopup();
  [[nodiscard]] bool onMenuOrItsZooms() const;

  int _escState = 0;
  bool _escIsTweening = false;
  std::string _escType;
  std::shared_ptr<runtime::Sprite> _escContainer;
  std::shared_ptr<runtime::Shape> _escBackdrop;
  std::shared_ptr<runtime::DisplayObjectContainer> _escPopup;
  runtime::Timer::Handle _stopTimer;
};

}  // namespace umbrakor::game
