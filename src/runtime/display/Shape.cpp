/*
 * Turns filled paths into one cached picture and draws that picture at the display's current
 * scale. Bounds and pointer hits use a separate set of outlines, flattened in local units on first
 * use. Changes to the fills go through changed, which drops both caches; the const methods then
 * rebuild them when asked.
 */
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DrawContext.h"

namespace umbrakor::runtime {

namespace {

/// The largest picture a shape is rasterised into, per side; larger shapes lose resolution.
constexpr float maxSide = 4096;
/// Flattening tolerance in local units, for bounds and the pointer.
constexpr float localTolerance = 0.25F;

// Relative test: scales 100 and 101 count as equal (1 <= 1.01), 100 and 102 do not (2 > 1.02).
// Small zoom steps therefore reuse the picture.
bool near(float a, float b) { return std::abs(a - b) <= 0.01F * std::max(a, b); }

}  // namespace

Shape::Shape(ShapeData fill) { fills_.push_back(std::move(fill)); }

void Shape::addFill(ShapeData fill) {
  fills_.push_back(std::move(fill));
  changed();
}

void Shape::addRect(const Rectangle& rect, unsigned rgb, float alpha) {
  ShapeData fill;
  fill.path = rectPath(rect);
  fill.fill = rgb;
  fill.fillAlpha = alpha;
  addFill(std::move(fill));
}

void Shape::clear() {
  fills_.clear();
  changed();
}

void Shape::changed() {
  outlines_.reset();
  cache_ = {};
  invalidate();
}

std::vector<PathCommand> Shape::rectPath(const Rectangle& r) {
  return {{'M', {r.x, r.y}},
          {'L', {r.right(), r.y}},
          {'L', {r.right(), r.bottom()}},
          {'L', {r.x, r.bottom()}},
          {'Z', {}}};
}

// Also fills bounds_, so localBounds must call this before reading it. The entries stay parallel
// to fills_, which hitsOwnDrawing relies on when it uses one index for both.
const std::vector<ShapeOutline>& Shape::outlines() const {
  if (!outlines_) {
    outlines_ = std::make_shared<std::vector<ShapeOutline>>();
    bounds_ = {};
    for (const auto& f : fills_) {
      outlines_->push_back({flatten(f.path, localTolerance), f.rule});
      bounds_ = bounds_.united(contoursBounds(outlines_->back().contours));
    }
  }
  return *outlines_;
}

Rectangle Shape::localBounds() const {
  if (outlines().empty()) return {};
  return bounds_;
}

bool Shape::hitsOwnDrawing(Point local) const {
  const auto& all = outlines();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (fills_[i].fillAlpha > 0 && insideFill(all[i].contours, all[i].rule, local)) return true;
  }
  return false;
}

void Shape::draw(DrawContext& context, const Matrix& toDevice, float alpha) const {
  float sx = std::hypot(toDevice.a, toDevice.b);
  float sy = std::hypot(toDevice.c, toDevice.d);
  if (sx <= 0 || sy <= 0 || fills_.empty()) return;
  const Rectangle bounds = localBounds();
  if (bounds.empty()) return;
  // Both axes shrink by the same factor, so proportions hold: 1000 units wide at scale 8 would
  // need 8000 pixels, so fit is 4096 / 8000 = 0.512.
  const float fit = std::min({1.0F, maxSide / (bounds.width * sx), maxSide / (bounds.height * sy)});
  sx *= fit;
  sy *= fit;
  if (!cache_.image || !near(cache_.scaleX, sx) || !near(cache_.scaleY, sy)) {
    // One pixel of margin keeps antialiased edges inside the picture.
    const float ox = std::floor(bounds.x * sx) - 1;
    const float oy = std::floor(bounds.y * sy) - 1;
    const int w = static_cast<int>(std::ceil(bounds.right() * sx) - ox) + 1;
    // For y from 10 to 20 at scale 1, oy is 9 and h is 20 - 9 + 1 = 12, a spare row above and
    // below.
    const int h = static_cast<int>(std::ceil(bounds.bottom() * sy) - oy) + 1;
    std::vector<RasterLayer> layers;
    for (const auto& f : fills_) {
      RasterLayer layer;
      // The tolerance is divided by the scale so that it stays a fifth of a pixel: at scale 4 it
      // is 0.05 units.
      layer.contours = flatten(f.path, 0.2F / std::max(sx, sy));
      for (auto& c : layer.contours) {
        for (Point& p : c) p = {p.x * sx - ox, p.y * sy - oy};
      }
      layer.rule = f.rule;
      layer.rgb = f.fill;
      layer.alpha = f.fillAlpha;
      layers.push_back(std::move(layer));
    }
    cache_ = {sx, sy, ox / sx, oy / sy, rasterize(layers, w, h)};
  }
  if (!cache_.image) return;
  // Uses the cached scale, not the current one, so a reused picture still covers the exact local
  // area it was made for.
  const Rectangle area{cache_.originX, cache_.originY,
                       static_cast<float>(cache_.image->width()) / cache_.scaleX,
                       static_cast<float>(cache_.image->height()) / cache_.scaleY};
  context.addImage(cache_.image, area, toDevice, alpha, context.blend());
}

}  // namespace umbrakor::runtime
