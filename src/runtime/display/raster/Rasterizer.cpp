/*
 * Turns vector paths into an antialiased RGBA image on the CPU. Paths are first flattened to
 * closed polygons; each pixel row is then sampled along several horizontal lines, whose crossings
 * with the polygon edges give the filled spans by winding number. The spans add up to a coverage
 * value per pixel, and the layer's colour is composited with it over what earlier layers left. Hit
 * testing uses the same crossings and fill rule, so it agrees with the drawing's geometry.
 */
#include "runtime/display/raster/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace umbrakor::runtime {

namespace {

/// Vertical samples per pixel row; horizontal coverage is computed exactly along each one.
constexpr int subRows = 4;

int segmentsFor(float length, float tolerance) {
  // The count grows with the square root of length over tolerance: length 100 at tolerance 0.25
  // gives 20 segments. The floor of 0.01 avoids division by zero, and the clamp bounds the work
  // for huge curves.
  const float n = std::sqrt(length / std::max(tolerance, 0.01F));
  return std::clamp(static_cast<int>(std::ceil(n)), 2, 64);
}

float distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Builds contours from commands one at a time. The contour in progress is in current_, whose last
// point is the pen position; close moves it to the finished list, so finish must come last.
class PathFlattener {
 public:
  explicit PathFlattener(float tolerance) : tolerance_(tolerance) {}

  void command(const PathCommand& c) {
    const auto& a = c.args;
    auto at = [&](std::size_t i) { return Point{a[i], a[i + 1]}; };
    switch (c.verb) {
      case 'M':
        // Further pairs after the first of a move are lines. Here and in the other verbs, leftover
        // numbers that don't fill a whole group are ignored.
        for (std::size_t i = 0; i + 1 < a.size(); i += 2) i == 0 ? moveTo(at(i)) : lineTo(at(i));
        break;
      case 'L':
        for (std::size_t i = 0; i + 1 < a.size(); i += 2) lineTo(at(i));
        break;
      case 'Q':
        for (std::size_t i = 0; i + 3 < a.size(); i += 4) quadTo(at(i), at(i + 2));
        break;
      case 'C':
        for (std::size_t i = 0; i + 5 < a.size(); i += 6) cubicTo(at(i), at(i + 2), at(i + 4));
        break;
      case 'Z':
        close();
        break;
      default:
        break;
    }
  }
  Contours finish() {
    close();
    return std::move(contours_);
  }

 private:
  void moveTo(Point p) {
    close();
    // Replaces the start point that close has just left behind.
    current_ = {p};
  }
  void lineTo(Point p) {
    if (current_.empty()) current_.push_back({0, 0});
    current_.push_back(p);
  }
  void quadTo(Point c, Point p) {
    const Point s = last();
    const int n = segmentsFor(distance(s, c) + distance(c, p), tolerance_);
    // Starts at 1 because the curve's start is already in the contour; at i = n the weights leave
    // exactly p.
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      const float u = 1 - t;
      lineTo({u * u * s.x + 2 * u * t * c.x + t * t * p.x,
              u * u * s.y + 2 * u * t * c.y + t * t * p.y});
    }
  }
  void cubicTo(Point c1, Point c2, Point p) {
    const Point s = last();
    const int n = segmentsFor(distance(s, c1) + distance(c1, c2) + distance(c2, p), tolerance_);
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      const float u = 1 - t;
      const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
      lineTo({w0 * s.x + w1 * c1.x + w2 * c2.x + w3 * p.x,
              w0 * s.y + w1 * c1.y + w2 * c2.y + w3 * p.y});
    }
  }
  void close() {
    // Fewer than three points enclose no area and are dropped, which also makes closing twice
    // harmless.
    if (current_.size() >= 3) contours_.push_back(current_);
    const Point start = current_.empty() ? Point{} : current_.front();
    current_.clear();
    current_.push_back(start);  // a path goes on from where its contour began
  }
  [[nodiscard]] Point last() const { return current_.empty() ? Point{} : current_.back(); }

  float tolerance_;
  std::vector<Point> current_;
  Contours contours_;
};

struct Crossing {
  float x;
  int winding;
};

/// Crossings of the contours with the horizontal line at y, sorted by x.
void crossingsAt(const Contours& contours, float y, std::vector<Crossing>& out) {
  out.clear();
  for (const auto& c : contours) {
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Point a = c[i];
      const Point b = c[(i + 1) % n];
      // One end is inclusive and the other exclusive, so a vertex lying on the line where the
      // outline passes through counts once. Horizontal edges never match, so the division below is
      // never by zero.
      if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
        const float t = (y - a.y) / (b.y - a.y);
        // The edge from (0, 0) to (10, 10) crosses y = 4 at x = 4 with winding 1; reversed, it
        // gives -1.
        out.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
      }
    }
  }
  std::sort(out.begin(), out.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
}

bool inside(int winding, FillRule rule) {
  // Where two contours of the same direction overlap, the winding is 2: a hole under even-odd,
  // filled otherwise.
  return rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
}

/// Adds `weight` times the covered part of each pixel between x0 and x1 to the row.
void addSpan(std::vector<float>& row, float x0, float x1, float weight) {
  const auto width = static_cast<float>(row.size());
  x0 = std::clamp(x0, 0.0F, width);
  x1 = std::clamp(x1, 0.0F, width);
  if (x1 <= x0) return;
  const int first = static_cast<int>(x0);
  // When x1 equals the row width its pixel index would be one past the end, so the last pixel
  // takes it with full cover.
  const int last = std::min(static_cast<int>(x1), static_cast<int>(row.size()) - 1);
  if (first == last) {
    row[static_cast<std::size_t>(first)] += (x1 - x0) * weight;
    return;
  }
  // A span from 1.25 to 3.5 with weight 0.25 adds 0.1875 to pixel 1, 0.25 to pixel 2 and 0.125 to
  // pixel 3.
  row[static_cast<std::size_t>(first)] += (static_cast<float>(first + 1) - x0) * weight;
  for (int i = first + 1; i < last; ++i) row[static_cast<std::size_t>(i)] += weight;
  row[static_cast<std::size_t>(last)] += (x1 - static_cast<float>(last)) * weight;
}

void compositeRow(std::vector<std::uint8_t>& pixels, int width, int y,
                  const std::vector<float>& coverage, const RasterLayer& layer) {
  const float r = static_cast<float>((layer.rgb >> 16) & 0xff);
  const float g = static_cast<float>((layer.rgb >> 8) & 0xff);
  const float b = static_cast<float>(layer.rgb & 0xff);
  for (int x = 0; x < width; ++x) {
    const float a = std::clamp(coverage[static_cast<std::size_t>(x)], 0.0F, 1.0F) * layer.alpha;
    if (a <= 0) continue;
    auto* px = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)) *
                       4];
    const float keep = 1 - a;
    // The stored colour is premultiplied by alpha: source 200 at a = 0.5 over a stored 100 gives
    // 100 + 50 = 150.
    auto over = [keep](float src, std::uint8_t dst) {
      return static_cast<std::uint8_t>(std::lround(src + static_cast<float>(dst) * keep));
    };
    px[0] = over(r * a, px[0]);
    px[1] = over(g * a, px[1]);
    px[2] = over(b * a, px[2]);
    px[3] = over(255 * a, px[3]);
  }
}

}  // namespace

Contours flatten(const std::vector<PathCommand>& path, float tolerance) {
  PathFlattener f(tolerance);
  for (const auto& c : path) f.command(c);
  return f.finish();
}

bool insideFill(const Contours& contours, FillRule rule, Point p) {
  std::vector<Crossing> crossings;
  crossingsAt(contours, p.y, crossings);
  int winding = 0;
  for (const Crossing& c : crossings) {
    // Only crossings at or left of the point count, and the list is sorted, so the first one
    // beyond it ends the sum.
    if (c.x > p.x) break;
    winding += c.winding;
  }
  return inside(winding, rule);
}

Rectangle contoursBounds(const Contours& contours) {
  bool any = false;
  float l = 0, t = 0, r = 0, b = 0;
  for (const auto& c : contours) {
    for (const Point& p : c) {
      // The first point seeds the bounds, so that the origin isn't included by mistake. Contours
      // without points give an empty rectangle at 0, 0.
      if (!any) {
        l = r = p.x;
        t = b = p.y;
        any = true;
      }
      l = std::min(l, p.x);
      r = std::max(r, p.x);
      t = std::min(t, p.y);
      b = std::max(b, p.y);
    }
  }
  return {l, t, r - l, b - t};
}

ImagePtr rasterize(const std::vector<RasterLayer>& layers, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // The vector starts zeroed, so pixels that no layer covers stay fully transparent.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height) * 4);
  std::vector<float> coverage(static_cast<std::size_t>(width));
  std::vector<Crossing> crossings;
  for (const RasterLayer& layer : layers) {
    const Rectangle box = contoursBounds(layer.contours);
    // Rows are limited to the part of the layer's box within the image; addSpan does the same for
    // columns.
    const int top = std::max(0, static_cast<int>(std::floor(box.y)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(box.bottom())) + 1);
    for (int y = top; y < bottom; ++y) {
      std::fill(coverage.begin(), coverage.end(), 0.0F);
      bool any = false;
      for (int s = 0; s < subRows; ++s) {
        // Samples lie in the middle of each quarter row: y + 0.125, 0.375, 0.625 and 0.875.
        const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5F) / subRows;
        crossingsAt(layer.contours, sy, crossings);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
          // The winding after crossing i holds up to crossing i + 1, so each neighbouring pair is
          // one span, filled or not.
          winding += crossings[i].winding;
          if (inside(winding, layer.rule)) {
            addSpan(coverage, crossings[i].x, crossings[i + 1].x, 1.0F / subRows);
            any = true;
          }
        }
      }
      if (any) compositeRow(pixels, width, y, coverage, layer);
    }
  }
  auto image = std::make_shared<Image>(width, height, std::move(pixels));
  return image;
}

}  // namespace umbrakor::runtime
