/*
 * Adds the label runs to the base's hover reactions, and only when the base accepts the event; a
 * clip without the label stays as it is.
 */
#include "game/view/buttons/OverOutButton.h"

namespace umbrakor::game {

OverOutButton::OverOutButton() { setActive(true); }

OverOutButton::OverOutButton(const runtime::ClipInit& init) : SimpleTouchButton(init) {
  setActive(true);
}

void OverOutButton::playRun(const char* label) {
  if (target().frameOfLabel(label)) target().gotoAndPlay(label);
}

bool OverOutButton::onButtonOver(runtime::Event* event) {
  if (!SimpleTouchButton::onButtonOver(event)) return false;
  playRun("over");
  return true;
}

bool OverOutButton::onButtonOut(runtime::Event* event) {
  if (!SimpleTouchButton::onButtonOut(event)) return false;
  playRun("out");
  return true;
}

void OverOutButton::setEnabled(bool value) {
  // The base goes first, as its out reaction may start the "out" run; the jump to frame 1 then has
  // the last word, and a disabled button rests there.
  SimpleTouchButton::setEnabled(value);
  if (!enabled() && target().currentFrame() != 1) target().gotoAndStop(1);
}

}  // namespace umbrakor::game
