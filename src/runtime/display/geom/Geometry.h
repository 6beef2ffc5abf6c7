#pragma once
// Plain geometry of the display tree: points, rectangles and 2D affine matrices.

#include <algorithm>
#include <cmath>

namespace umbrakor::runtime {

struct Point {
  float x = 0;
  float y = 0;
};

struct Rectangle {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] float right() const { return x + width; }
  [[nodiscard]] float bottom() const { return y + height; }
  [[nodiscard]] bool contains(Point p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  /// The smallest rectangle holding both; an empty one counts as nothing.
  [[nodiscard]] Rectangle united(const Rectangle& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const float l = std::min(x, o.x);
    const float t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  [[nodiscard]] Point apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  /// This matrix applied after `inner`.
  [[nodiscard]] Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  [[nodiscard]] Matrix inverted() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// Bounds of a rectangle after the transform.
  [[nodiscard]] Rectangle applyBounds(const Rectangle& r) const {
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.right(), r.bottom()}),
                        apply({r.x, r.bottom()})};
    float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace umbrakor::runtime
