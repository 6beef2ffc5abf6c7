/*
 * Recovers size, centre, angle and mirroring from the four corners of a quad, and tells which
 * quads fill their bounding box exactly. The corners run round the source picture from its top
 * left: top right, bottom right, bottom left.
 */
#include "platform/QuadGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umbrakor::platform {

namespace {

// Tolerance for calling corners equal, in device pixels.
constexpr float kEpsilon = 0.01F;

bool near(float a, float b) { return std::fabs(a - b) <= kEpsilon; }

}  // namespace

std::optional<UprightRect> uprightRect(const runtime::DrawQuad& quad) {
  const auto& c = quad.corners;
  const float ax = c[1].x - c[0].x;  // along the source's top edge
  const float ay = c[1].y - c[0].y;
  const float bx = c[3].x - c[0].x;  // down the source's left edge
  const float by = c[3].y - c[0].y;
  // In a parallelogram the corner opposite the first is the sum of both edges; a tapered quad
  // misses it.
  if (!near(c[2].x, c[0].x + ax + bx) || !near(c[2].y, c[0].y + ay + by)) return std::nullopt;
  const float width = std::hypot(ax, ay);
  const float height = std::hypot(bx, by);
  if (width <= 0 || height <= 0) return std::nullopt;
  // The dot product is zero for a right angle. Its limit grows with the sides: at 100 by 100 it is
  // 0.01 * 200 = 2.
  if (std::fabs(ax * bx + ay * by) > kEpsilon * (width + height)) return std::nullopt;

  UprightRect rect;
  rect.width = width;
  rect.height = height;
  rect.centreX = (c[0].x + c[2].x) / 2;
  rect.centreY = (c[0].y + c[2].y) / 2;
  // y grows downwards, so a positive cross product is the unmirrored orientation.
  rect.mirrored = ax * by - ay * bx < 0;
  // Mirroring reverses the top edge, so it is turned back before the angle is taken. A picture
  // only flipped left to right has ax = -10, ay = 0 and yields 0 degrees, not 180.
  const double dx = rect.mirrored ? -ax : ax;
  const double dy = rect.mirrored ? -ay : ay;
  rect.angleDegrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  return rect;
}

Bounds quadBounds(const runtime::DrawQuad& quad) {
  // Starting from a corner and not from zero keeps the origin out of the box.
  Bounds b{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
  for (const auto& v : quad.corners) {
    b.left = std::min(b.left, v.x);
    b.top = std::min(b.top, v.y);
    b.right = std::max(b.right, v.x);
    b.bottom = std::max(b.bottom, v.y);
  }
  return b;
}

bool coversBoundsExactly(const runtime::DrawQuad& quad) {
  const auto rect = uprightRect(quad);
  if (!rect || rect->mirrored || std::fabs(rect->angleDegrees) > 0.001) return false;
  return std::all_of(quad.corners.begin(), quad.corners.end(), [](const runtime::Vertex& v) {
    return near(v.x, std::round(v.x)) && near(v.y, std::round(v.y));
  });
}

}  // namespace umbrakor::platform
