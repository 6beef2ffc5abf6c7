/*
 * Ties the reach of the glass to the door's frames: hooks named "shut" and "open" call
 * setGlassReachable, so the door's timeline decides and no separate flag has to be kept in step.
 */
#include "game/view/screens/screen_03/SmallCage.h"

#include "game/view/buttons/CoreButton.h"

namespace umbrakor::game {

SmallCage::SmallCage() { setUp(); }

SmallCage::SmallCage(const runtime::ClipInit& init) : TwoFrameButton(init) { setUp(); }

void SmallCage::setUp() {
  addHook("shut", [this](const std::string& /*arg*/) { setGlassReachable(false); });
  addHook("open", [this](const std::string& /*arg*/) { setGlassReachable(true); });
  // Taking the glass must not reach the cage as well, or the door would swing shut.
  if (auto glass = std::dynamic_pointer_cast<CoreButton>(child("szklo"))) {
    glass->propagateEvents = false;
  }
}

// The glass is looked up on each call and may be absent. Each cast covers one way of taking input:
// the button itself, its mouse events and those of its children.
void SmallCage::setGlassReachable(bool reachable) {
  auto glass = child("szklo");
  if (!glass) return;
  if (auto button = std::dynamic_pointer_cast<CoreButton>(glass)) button->setEnabled(reachable);
  if (auto target = std::dynamic_pointer_cast<runtime::InteractiveObject>(glass)) {
    target->setMouseEnabled(reachable);
  }
  if (auto box = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(glass)) {
    box->setMouseChildren(reachable);
  }
}

}  // namespace umbrakor::game
