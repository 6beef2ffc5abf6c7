#pragma once
// The shape of a draw quad: whether it is a rectangle (turned and mirrored at most), which SDL
// can draw as a rotated copy, and where it lies.

#include <optional>

#include "runtime/render/DrawList.h"

namespace umbrakor::platform {

/// A rectangle of `width` x `height` centred at (centreX, centreY), turned clockwise by
/// `angleDegrees`, its picture mirrored left to right when `mirrored`.
struct UprightRect {
  float centreX = 0, centreY = 0;
  float width = 0, height = 0;
  double angleDegrees = 0;
  bool mirrored = false;
};

struct Bounds {
  float left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] bool contains(const Bounds& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  [[nodiscard]] float area() const { return (right - left) * (bottom - top); }
};

/// The quad as a rectangle, or nothing when it is skewed or tapered.
[[nodiscard]] std::optional<UprightRect> uprightRect(const runtime::DrawQuad& quad);

/// The axis-aligned box around the quad's corners.
[[nodiscard]] Bounds quadBounds(const runtime::DrawQuad& quad);

/// True when the quad is an unturned rectangle lying on whole pixels, so that it covers
/// exactly its bounds.
[[nodiscard]] bool coversBoundsExactly(const runtime::DrawQuad& quad);

}  // namespace umbrakor::platform
