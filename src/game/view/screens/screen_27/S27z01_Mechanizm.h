#pragma once
// The ring mechanism of screen 27's first close-up ("mechanizm": mechanism). Three ruby eyes go
// into the sockets of the third ring; then the rings turn by dragging, and when all three stand
// at one of the two marks the matching button lights. Pressing it makes the player's choice,
// kept as a moral condition and shown as a full-screen animation before the close-up closes.

#include <array>
#include <memory>
#include <string>

#include "game/interaction/ClipBox.h"
#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/IFrameUpdatable.h"
#include "game/view/screens/LaterAnimation.h"

namespace umbrakor::game {

class ClickAndHold;
class CoreTapButton;

class S27z01_Mechanizm : public ClipBox, public IFrameUpdatable {
 public:
  static constexpr int SCREEN = 27;
  static constexpr int RINGS = 3;
  static constexpr const char* CHOICE = "wybor_pajak";
  static constexpr const char* GOOD_ANIMATION = "12/screen_12_animacja_dobry";
  static constexpr const char* BAD_ANIMATION = "12/screen_12_animacja_zly";

  S27z01_Mechanizm();
  explicit S27z01_Mechanizm(const runtime::ClipInit& init);
  ~S27z01_Mechanizm() override;

  void frameUpdate() override;
  void dispose() override;

  [[nodiscard]] const std::string& state() const { return _state; }
  [[nodiscard]] int position() const { return _position; }
  [[nodiscard]] const std::string& blackoutMode() const { return _blackoutMode; }

 protected:
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  void construct();
  void setUp();
  [[nodiscard]] IModel* game() const;
  void eyeTapped(CoreTapButton& eye);
  void ringGrabbed(CoreTapButton& ring);
  void onStageMove(runtime::Event& event);
  void onStageUp(runtime::Event& event);
  void removeStageListeners();
  [[nodiscard]] double pointerAngle(const CoreTapButton& ring) const;
  void alignmentShown();
  void clearLight();
  void buttonPressed(ClickAndHold& button, int choice);
  void choose();
  void atBlackShow();
  void animationArrived(const std::shared_ptr<runtime::MovieClip>& clip);
  void blackShowGone();
  void atBlackHide();
  [[nodiscard]] ContainerPtr fadeLayer();
  void done();
  void setControlsVisible(bool visible);
  void listenFrames(bool on);
  void setRingsOnPress(bool onPress);
  void comment(const std::string& name, bool global = false);
  [[nodiscard]] std::function<void()> guarded(void (S27z01_Mechanizm::*step)());

  std::array<std::shared_ptr<CoreTapButton>, RINGS> _rings{};
  std::array<std::shared_ptr<CoreTapButton>, RINGS> _eyes{};
  std::shared_ptr<ClickAndHold> _good;
  std::shared_ptr<ClickAndHold> _bad;
  std::string _state;
  int _position = -1;
  bool _isDragging = false;
  std::shared_ptr<CoreTapButton> _currentDragged;
  double _startRotation = 0;
  double _startAngle = 0;
  double _currentAngle = 0;
  bool _wasMoved = false;
  bool _listeningStage = false;
  bool _listeningFrames = false;
  bool _isSetUp = false;
  bool _isDisposed = false;
  std::string _blackoutMode;
  LaterAnimation _animation;
};

}  // namespace umbrakor::game
