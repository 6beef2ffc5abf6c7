/*
 * Shows a door's direction and state by moving to a label built from both. The direction is stored
 * and reused at each state change, so it has to be set first.
 */
#include "game/view/buttons/DoorSymbol.h"

#include "game/utils/Logger.h"

namespace umbrakor::game {

DoorSymbol::DoorSymbol() { construct(); }

DoorSymbol::DoorSymbol(const runtime::ClipInit& init) : MovieClip(init) { construct(); }

void DoorSymbol::construct() {
  // Taps on the icon count for the door clip that holds it.
  setMouseEnabled(false);
  setMouseChildren(false);
  stop();
}

void DoorSymbol::showLabel(const std::string& label) {
  if (!frameOfLabel(label)) {
    Logger::log("Ikona drzwi nie ma klatki '" + label + "'", Logger::ERROR);
    return;
  }
  gotoAndStop(label);
}

void DoorSymbol::setFrame(const std::string& frame) {
  frame_ = frame;
  showLabel(frame);
}

void DoorSymbol::setDoorState(const std::string& state) {
  // With the frame "left", the state "locked" leads to "left_locked" and an empty state back to
  // plain "left".
  showLabel(state.empty() ? frame_ : frame_ + "_" + state);
}

void DoorSymbol::setDoorState(const std::string& state, bool blink) {
  // The label move comes first, so that `blink` is looked up among the children of the new frame.
  setDoorState(state);
  if (!blink) return;
  if (auto clip = childAs<runtime::MovieClip>("blink"); clip && clip->frameOfLabel("anim")) {
    clip->gotoAndPlay("anim");
  }
}

}  // namespace umbrakor::game
