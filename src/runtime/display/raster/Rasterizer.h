#pragma once
// The runtime's small scanline rasteriser: filled paths (non-zero or even-odd) with
// antialiasing into a premultiplied picture. Curves are flattened into lines first.

#include <vector>

#include "runtime/display/geom/Geometry.h"
#include "runtime/loading/SymbolData.h"
#include "runtime/render/Image.h"

namespace umbrakor::runtime {

/// Closed polygons of one path, in the path's own units.
using Contours = std::vector<std::vector<Point>>;

/// Flattens a path; `tolerance` is the largest allowed distance from a curve, in path units.
[[nodiscard]] Contours flatten(const std::vector<PathCommand>& path, float tolerance);

/// Whether a point lies inside the contours under the fill rule.
[[nodiscard]] bool insideFill(const Contours& contours, FillRule rule, Point p);

/// Bounds of the contours' points.
[[nodiscard]] Rectangle contoursBounds(const Contours& contours);

struct RasterLayer {
  Contours contours;  ///< in pixels of the target picture
  FillRule rule = FillRule::NonZero;
  unsigned rgb = 0;
  float alpha = 1;
};

/// Draws the layers in order, each over the ones before, into a new width x height picture.
[[nodiscard]] ImagePtr rasterize(const std::vector<RasterLayer>& layers, int width, int height);

}  // namespace umbrakor::runtime
