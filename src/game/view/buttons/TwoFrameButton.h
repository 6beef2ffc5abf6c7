#pragma once
// A tap button that toggles between frame 1 and frame 2, playing the sound of the state it
// enters and stopping the other's.

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class TwoFrameButton : public CoreTapButton {
 public:
  TwoFrameButton();
  explicit TwoFrameButton(const runtime::ClipInit& init);

  /// Shows a state (1 or 2) at its frame; an unchanged state does nothing.
  void showState(unsigned value, bool playSound = false);
  [[nodiscard]] unsigned state() const { return state_; }
  /// `showState` with its sound.
  void setStateValue(unsigned value) { showState(value, true); }

  bool autoChangeState = true;
  bool autoCheckState = true;

 protected:
  bool onTap(runtime::Event& event) override;
  void onAddedToStage() override;

 private:
  unsigned state_ = 1;
};

}  // namespace umbrakor::game
