/*
 * Extends both ends of the hold: once the base has taken the event, the matching run starts and
 * then the entry's block is executed.
 */
#include "game/view/buttons/PressButton.h"

namespace umbrakor::game {

PressButton::PressButton() { useStage = true; }

PressButton::PressButton(const runtime::ClipInit& init) : ClickAndHold(init) { useStage = true; }

void PressButton::playRun(const char* label) {
  if (target().frameOfLabel(label)) target().gotoAndPlay(label);
}

bool PressButton::onTouchBegin(runtime::Event& event) {
  // The block run below may drop the last outside reference to the button, so one is held here
  // until the call returns.
  auto hold = shared();
  if (!ClickAndHold::onTouchBegin(event) || !autoAnimate) return false;
  playRun("press");
  parseActions("press");
  return true;
}

bool PressButton::onTouchEnd(runtime::Event& event) {
  auto hold = shared();
  if (!ClickAndHold::onTouchEnd(event) || !autoAnimate) return false;
  playRun("up");
  parseActions("click");
  return true;
}

}  // namespace umbrakor::game
