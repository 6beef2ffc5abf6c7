/*
 * Keeps a state of 1 or 2 and the target's frame together. Taps and direct calls both change it
 * through showState, and onAddedToStage restores the frame if the target stands on another.
 */
#include "game/view/buttons/TwoFrameButton.h"

namespace umbrakor::game {

TwoFrameButton::TwoFrameButton() = default;

TwoFrameButton::TwoFrameButton(const runtime::ClipInit& init) : CoreTapButton(init) {}

void TwoFrameButton::showState(unsigned value, bool playSound) {
  if (value == state_) return;
  state_ = value;
  // State 1 uses sound 0 and state 2 sound 1, so `1 - entered` is the sound of the state being
  // left.
  const std::size_t entered = value == 1 ? 0 : 1;
  stopSound(1 - entered);
  if (playSound) CoreButton::playSound(entered);
  target().gotoAndStop(static_cast<int>(value));
}

void TwoFrameButton::onAddedToStage() {
  CoreTapButton::onAddedToStage();
  if (disposed()) return;
  if (autoCheckState && target().currentFrame() != static_cast<int>(state_)) {
    target().gotoAndStop(static_cast<int>(state_));
  }
}

bool TwoFrameButton::onTap(runtime::Event& event) {
  auto hold = shared();
  if (!enabled()) return false;
  // The state flips before the base handles the tap, so code called from there reads the new one.
  if (autoChangeState) showState(state_ == 1 ? 2 : 1, true);
  return CoreTapButton::onTap(event);
}

}  // namespace umbrakor::game
