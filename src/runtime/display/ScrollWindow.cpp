/*
 * Shows one child through a fixed-size window by moving the child vertically and clipping what it
 * draws. Changes of content, view size or offset end in setScrollY, which clamps the offset and
 * moves the content. Drawing and pointer hits are both limited by localBounds.
 */
#include "runtime/display/ScrollWindow.h"

#include <algorithm>

#include "runtime/display/DrawContext.h"

namespace umbrakor::runtime {

ScrollWindow::ScrollWindow(float width, float height) : width_(width), height_(height) {}

void ScrollWindow::setContent(DisplayObjectPtr content) {
  if (content_) removeChild(*content_);
  content_ = std::move(content);
  if (content_) addChild(content_);
  // New content may be shorter than the old, so the kept offset is clamped again and applied to
  // it.
  setScrollY(scrollY_);
}

void ScrollWindow::setViewSize(float width, float height) {
  width_ = width;
  height_ = height;
  setScrollY(scrollY_);
  invalidate();
}

float ScrollWindow::maxScrollY() const {
  if (!content_) return 0;
  const Rectangle r = content_->localBounds();
  // Bounds ending at 150 with scaleY 2 in a window 100 high give 300 - 100 = 200. Short content
  // gives 0, which keeps the clamp range valid.
  return std::max(0.0F, r.bottom() * content_->scaleY() - height_);
}

void ScrollWindow::setScrollY(float y) {
  scrollY_ = std::clamp(y, 0.0F, maxScrollY());
  if (content_) content_->setY(-scrollY_);
}

Rectangle ScrollWindow::localBounds() const { return {0, 0, width_, height_}; }

bool ScrollWindow::pointerReaches(Point local) const { return localBounds().contains(local); }

void ScrollWindow::draw(DrawContext& context, const Matrix& toDevice, float alpha) const {
  const auto outer = context.clip();
  Rectangle window = toDevice.applyBounds(localBounds());
  if (outer) {
    const float l = std::max(window.x, outer->x);
    const float t = std::max(window.y, outer->y);
    const float r = std::min(window.right(), outer->right());
    const float b = std::min(window.bottom(), outer->bottom());
    window = {l, t, std::max(0.0F, r - l), std::max(0.0F, b - t)};
  }
  context.setClip(window);
  DisplayObjectContainer::draw(context, toDevice, alpha);
  // Put back so that siblings drawn afterwards are not cut to this window.
  context.setClip(outer);
}

}  // namespace umbrakor::runtime
