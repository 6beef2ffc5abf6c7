/*
 * Turns a drag of the knob into a position along the track and reports it through three handlers.
 * The constructor measures the track, init() hooks the knob's press and release, and between those
 * two a listener on the stage moves the knob. Dragging and setPosition share the same range, minX_
 * to maxX_, so both map 0..1 to the same places.
 */
#include "game/view/buttons/Slider.h"

#include <algorithm>

#include "game/params/InteractiveParams.h"
#include "game/view/buttons/PressButton.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::game {

Slider::Slider(const runtime::ClipInit& init) : MovieClip(init) {
  slider_ = childAs<PressButton>("slider");
  bar_ = child("bar");
  if (bar_) {
    bar_->setVisible(false);
    // The bar leaves the display but bar_ still holds it, so its place and width can be read
    // below.
    if (bar_->parent() == this) removeChild(*bar_);
  }
  if (slider_) {
    slider_->setNeedsFullConfig(false);
    slider_->useStage = true;  // the release counts anywhere on the display
    slider_->interactOnRollOut = false;
    const auto area = slider_->child("area");
    sliderWidth_ = area ? area->width() : slider_->width();
  }
  if (bar_) {
    // The range is that of the knob's x, half a knob in from both ends. A bar at 100, 400 wide,
    // with a 40-wide knob gives 120 to 380, a travel of 260; position 0.5 then puts the knob at
    // 250.
    minX_ = bar_->x() + sliderWidth_ / 2;
    maxX_ = bar_->x() + bar_->width() - sliderWidth_ / 2;
  }
  barWidth_ = maxX_ - minX_;
}

void Slider::init() {
  if (!slider_) return;
  // The knob is shared and may outlive the slider, so its callbacks check the token before they
  // touch `this`.
  const runtime::LifeToken life = lifeToken();
  slider_->touchBegin = [this, life](ClickAndHold& /*knob*/) {
    if (runtime::alive(life)) dragStart();
  };
  slider_->touchEnd = [this, life](ClickAndHold& /*knob*/) {
    if (runtime::alive(life)) dragEnd();
  };
}

void Slider::setPosition(double value) {
  if (value == position_) return;
  position_ = std::clamp(value, 0.0, 1.0);
  if (slider_) slider_->setX(static_cast<float>(minX_ + barWidth_ * position_));
}

void Slider::setEnabled(bool value) {
  enabled_ = value;
  if (slider_) slider_->setEnabled(value);
}

void Slider::dragStart() {
  wasMoved_ = false;
  if (auto* root = stage()) {
    root->addEventListener(InteractiveParams::MOVE, this, &Slider::dragMove);
    listening_ = true;
  }
  mouseStartX_ = mousePosition().x;
  // Keeps the distance between pointer and knob, so the knob doesn't jump to the pointer: pressed
  // at 260 with the knob at 250, it stays 10 behind.
  mouseDiffX_ = mouseStartX_ - (slider_ ? slider_->x() : 0);
  if (auto handler = onStart) handler();
}

void Slider::dragMove(runtime::MouseEvent& /*event*/) {
  // Without a track the travel is 0, and the division below would have no meaning.
  if (!slider_ || barWidth_ <= 0) return;
  const double x = std::clamp(mousePosition().x - mouseDiffX_, minX_, maxX_);
  slider_->setX(static_cast<float>(x));
  const double p = (x - minX_) / barWidth_;
  if (p == position_) return;
  wasMoved_ = true;
  position_ = p;
  // The handler is copied first, so it may replace or clear onPositionChange while it runs.
  if (auto handler = onPositionChange) handler();
}

void Slider::dragEnd() {
  stopListening();
  if (auto handler = onStop) handler();
}

void Slider::stopListening() {
  if (listening_ && stage() != nullptr) {
    stage()->removeEventListener(InteractiveParams::MOVE, this, &Slider::dragMove);
  }
  listening_ = false;
}

void Slider::dispose() {
  onPositionChange = nullptr;
  onStart = nullptr;
  onStop = nullptr;
  stopListening();
}

}  // namespace umbrakor::game
