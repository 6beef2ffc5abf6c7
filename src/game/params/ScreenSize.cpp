/*
 * Fits the screen to a height of 768 design units and derives centre, offset and margin from the
 * scaled width.
 */
#include "game/params/ScreenSize.h"

#include "game/utils/NumberText.h"

namespace umbrakor::game {

void ScreenSize::update() {
  // DEFAULT_HEIGHT is a double, so this is no integer division; height must not be zero.
  scale_ = DEFAULT_HEIGHT / height;
  scaledWidth = width * scale_;
  scaledHeight = height * scale_;
  center_ = Point{scaledWidth * 0.5, scaledHeight * 0.5};
  position_ = Point{center_->x - DEFAULT_WIDTH * 0.5, center_->y - DEFAULT_HEIGHT * 0.5};
  // 64 is (1152 - 1024) / 2, so this holds once scaledWidth exceeds MAX_WIDTH. At 1366 x 768 the
  // scale is 1, position x is 171 and marginX becomes 107.
  if (position_->x > 64) {
    marginX = static_cast<int>((scaledWidth - MAX_WIDTH) * 0.5);
    isWideScreen = true;
  }
  if (!visibleScreenSize) visibleScreenSize = Rect{0, 0, scaledWidth, scaledHeight};
}

Point ScreenSize::center() {
  // Only a missing centre triggers the update; after changing width or height, call update
  // yourself.
  if (!center_) update();
  return *center_;
}

std::string ScreenSize::toString() {
  const auto n = [](double v) { return NumberText::format(v); };
  const auto p = [&](const std::optional<Point>& pt) {
    return pt ? "(" + n(pt->x) + ", " + n(pt->y) + ")" : std::string("null");
  };
  return "[ScreenSize]:\nwidth: " + n(width) + "\nheight: " + n(height) +
         "\nposition: " + p(position_) + "\nscale: " + n(scale_) + "\ncenter: " + p(center_) +
         "\nmarginX: " + n(marginX);
}

void ScreenSize::resetForTests() {
  width = 1024;
  height = 768;
  scaledWidth = NAN;
  scaledHeight = NAN;
  marginX = 0;
  marginY = 0;
  visibleScreenSize.reset();
  fullScreenSourceRect.reset();
  isWideScreen = false;
  scale_ = 1;
  center_.reset();
  position_.reset();
}

}  // namespace umbrakor::game
