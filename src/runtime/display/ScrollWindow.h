#pragma once
// A clipped view of a given size over taller content, scrolled vertically by code. Content
// outside the window is neither drawn nor hit.

#include "runtime/display/Sprite.h"

namespace umbrakor::runtime {

class ScrollWindow : public Sprite {
 public:
  ScrollWindow(float width, float height);

  /// The one child shown through the window (replaces an earlier one).
  void setContent(DisplayObjectPtr content);
  [[nodiscard]] DisplayObjectPtr content() const { return content_; }
  [[nodiscard]] float viewWidth() const { return width_; }
  [[nodiscard]] float viewHeight() const { return height_; }
  void setViewSize(float width, float height);
  /// How far the content is scrolled up, clamped to [0, maxScrollY].
  [[nodiscard]] float scrollY() const { return scrollY_; }
  void setScrollY(float y);
  [[nodiscard]] float maxScrollY() const;

  [[nodiscard]] Rectangle localBounds() const override;
  [[nodiscard]] bool pointerReaches(Point local) const override;
  void draw(DrawContext& context, const Matrix& toDevice, float alpha) const override;

 private:
  DisplayObjectPtr content_;
  float width_;
  float height_;
  float scrollY_ = 0;
};

}  // namespace umbrakor::runtime
