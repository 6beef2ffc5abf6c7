/*
 * Keeps the base button's active state and the tap listeners on the target in step. setShow and
 * both stage hooks go through setActive, whose activeFlag_ keeps listeners from being added or
 * removed twice. The skin and the two points are plain stored state beside it.
 */
#include "game/view/buttons/SimpleTouchButton.h"

namespace umbrakor::game {

SimpleTouchButton::SimpleTouchButton() = default;

SimpleTouchButton::SimpleTouchButton(const runtime::ClipInit& init) : CoreTapButton(init) {}

void SimpleTouchButton::setShow(bool value) {
  shown_ = value;
  setActive(value);
}

void SimpleTouchButton::setActive(bool value) {
  CoreTapButton::setActive(value);
  // The base call above runs even for an unchanged value; the listeners change just when the flag
  // does.
  if (value == activeFlag_) return;
  activeFlag_ = value;
  if (value) {
    addEvents(&target());
  } else {
    removeEvents(&target());
  }
}

void SimpleTouchButton::onAddedToStage() {
  CoreTapButton::onAddedToStage();
  if (disposed()) return;
  setActive(activeFlag_);
}

void SimpleTouchButton::onRemovedFromStage() {
  CoreTapButton::onRemovedFromStage();
  setActive(false);
}

void SimpleTouchButton::setSkinClass(const SkinClass& skinClass) {
  // A skin that has since moved to another parent is left there. An empty skinClass ends with no
  // skin at all.
  if (skin_ && skin_->parent() == &target()) target().removeChild(*skin_);
  skin_ = skinClass ? skinClass() : nullptr;
  if (skin_) target().addChild(skin_);
}

void SimpleTouchButton::startPosition(int x, int y, bool moveTo) {
  start_ = {static_cast<double>(x), static_cast<double>(y)};
  if (moveTo) setPosition(start_);
}

void SimpleTouchButton::endPosition(int x, int y) {
  end_ = {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace umbrakor::game
