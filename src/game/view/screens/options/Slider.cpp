/*
 * Turns pointer movement into a position along a track measured once at construction. A press on
 * the knob starts listening for moves on the stage, each move updates knob and position together,
 * and the release stops listening. `init` must run before the knob reacts.
 */
#include "game/view/screens/options/Slider.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::game {

Slider::Slider() { construct(); }

Slider::Slider(const runtime::ClipInit& init) : MovieClip(init) { construct(); }

void Slider::construct() {
  slider_ = childAs<PressButton>("slider");
  // The bar only supplies measurements: it leaves the display, but the local pointer keeps it
  // readable below.
  auto bar = child("bar");
  if (bar) {
    bar->setVisible(false);
    if (auto* parent = bar->parent()) parent->removeChild(*bar);
  }
  if (!slider_) return;
  slider_->setNeedsFullConfig(false);
  slider_->useStage = true;
  slider_->interactOnRollOut = false;
  auto area = slider_->target().child("area");
  const float knobWidth = area ? area->width() : slider_->width();
  const float barX = bar ? bar->x() : 0;
  const float barW = bar ? bar->width() : 0;
  // Half a knob is kept free at each end. A bar at 0 of width 200 with a knob of 20 gives 10 to
  // 190, a travel of 180.
  minX_ = barX + knobWidth / 2;
  maxX_ = barX + barW - knobWidth / 2;
  barWidth_ = maxX_ - minX_;
}

void Slider::init() {
  if (!slider_) return;
  slider_->touchBegin = [this](ClickAndHold& /*knob*/) { dragStart(); };
  slider_->touchEnd = [this](ClickAndHold& /*knob*/) { dragEnd(); };
}

void Slider::setPosition(double value) {
  if (value == position_) return;
  position_ = std::clamp(value, 0.0, 1.0);
  if (slider_) slider_->setX(static_cast<float>(minX_ + barWidth_ * position_));
}

void Slider::setEnabled(bool value) {
  enabled_ = value;
  setMouseEnabled(value);
  if (slider_) slider_->setEnabled(value);
}

float Slider::pointerX(const runtime::Event& event) const {
  const auto* mouse = dynamic_cast<const runtime::MouseEvent*>(&event);
  if (mouse == nullptr) return 0;
  return globalToLocal({mouse->stageX(), mouse->stageY()}).x;
}

void Slider::dragStart() {
  wasMoved_ = false;
  auto* root = stage();
  if (root != nullptr && slider_ && !listening_) {
    root->addEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &Slider::onMove);
    listenRoot_ = root;
    listening_ = true;
  }
  // The knob's callback carries no event; the grab point is where the root saw the pointer last.
  const float startX = root != nullptr ? globalToLocal(root->pointer()).x : slider_->x();
  // Grabbing at 105 a knob that stands at 100 stores 5, so a pointer at 125 later puts the knob at
  // 120.
  mouseDiffX_ = startX - (slider_ ? slider_->x() : 0);
  // Called through a copy, so a callback that clears or replaces `onStart` does not destroy the
  // function while it runs.
  if (auto callback = onStart) callback();
}

void Slider::onMove(runtime::Event& event) {
  // Without travel the division below has no meaning, and `clamp` needs its lower bound not above
  // its upper.
  if (!slider_ || barWidth_ <= 0) return;
  const float x = std::clamp(pointerX(event) - mouseDiffX_, minX_, maxX_);
  slider_->setX(x);
  const double p = (x - minX_) / barWidth_;
  // Dragging on past an end leaves the position as it was, so no callback follows.
  if (p == position_) return;
  wasMoved_ = true;
  position_ = p;
  if (auto callback = onPositionChange) callback();
}

void Slider::stopListening() {
  if (!listening_) return;
  listening_ = false;
  // Uses the remembered root, since the slider may have left the stage during the drag.
  if (listenRoot_ != nullptr) {
    listenRoot_->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &Slider::onMove);
  }
  listenRoot_ = nullptr;
}

void Slider::dragEnd() {
  stopListening();
  if (auto callback = onStop) callback();
}

void Slider::dispose() {
  onPositionChange = nullptr;
  onStart = nullptr;
  onStop = nullptr;
  stopListening();
}

}  // namespace umbrakor::game
