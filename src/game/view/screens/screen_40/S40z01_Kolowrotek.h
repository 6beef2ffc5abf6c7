#pragma once
// The winch close-up of screen 40 ("kolowrotek": reel). The player fits the crank; once the wagon
// of screen 38 is done, a turn of the crank plays the drilling animation and closes the close-up.
// A missing or late animation never strands the player: the close-up closes after its black, or
// plays the animation once it arrives.

#include <memory>
#include <string>

#include "game/interfaces/IFrameUpdatable.h"
#include "game/view/ScreenCore.h"
#include "game/view/screens/LaterAnimation.h"
#include "runtime/display/Timer.h"

namespace umbrakor::game {

class CoreTapButton;

class S40z01_Kolowrotek : public ScreenCore, public IFrameUpdatable {
 public:
  static constexpr int SCREEN = 40;
  static constexpr int WAGON_SCREEN = 38;
  static constexpr const char* ANIMATION = "39/screen_39_anim";

  S40z01_Kolowrotek();
  explicit S40z01_Kolowrotek(const runtime::ClipInit& init);
  ~S40z01_Kolowrotek() override;

  void start() override;
  void frameUpdate() override;
  void dispose() override;

  [[nodiscard]] bool crankFitted() const { return _wajchaInPlace; }
  [[nodiscard]] bool wagonFinished() const { return _wagonikFinished; }

 private:
  void setUp();
  void reelTapped();
  void fitCrank();
  void turn();
  void afterDelay();
  void atBlack();
  void blackGone();
  void animationArrived(const std::shared_ptr<runtime::MovieClip>& clip);
  void finish();
  void setTurning(bool turning);
  void listen(bool on);

  std::shared_ptr<CoreTapButton> _button;
  std::shared_ptr<runtime::MovieClip> _reel;
  std::shared_ptr<runtime::MovieClip> _crank;
  bool _wajchaInPlace = false;
  bool _wagonikFinished = false;
  bool _listening = false;
  bool _blackGone = false;
  bool _finished = false;
  bool _disposed = false;
  std::string _blackoutMode;
  LaterAnimation _animation;
  runtime::Timer::Handle _delay;
};

}  // namespace umbrakor::game
