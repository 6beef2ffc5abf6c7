#pragma once
// Filled vector paths (non-zero or even-odd), rasterised with antialiasing into a picture by
// the runtime's own scanline rasteriser. The picture is cached per scale of the display.

#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/raster/Rasterizer.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {

struct ShapeOutline {
  Contours contours;
  FillRule rule = FillRule::NonZero;
};

class Shape : public DisplayObject {
 public:
  Shape() = default;
  explicit Shape(ShapeData fill);

  /// Adds a filled path on top of the earlier ones.
  void addFill(ShapeData fill);
  /// Adds a filled rectangle.
  void addRect(const Rectangle& rect, unsigned rgb, float alpha = 1);
  void clear();
  [[nodiscard]] const std::vector<ShapeData>& fills() const { return fills_; }

  /// A closed rectangular path, for building fills.
  [[nodiscard]] static std::vector<PathCommand> rectPath(const Rectangle& rect);

  [[nodiscard]] Rectangle localBounds() const override;
  [[nodiscard]] bool hitsOwnDrawing(Point local) const override;
  void draw(DrawContext& context, const Matrix& toDevice, float alpha) const override;

 private:
  struct Cache {
    float scaleX = 0, scaleY = 0;
    float originX = 0, originY = 0;  ///< local point of the picture's top-left pixel
    ImagePtr image;
  };
  void changed();
  /// The fills flattened in local units, for bounds and the pointer.
  [[nodiscard]] const std::vector<ShapeOutline>& outlines() const;

  std::vector<ShapeData> fills_;
  mutable std::shared_ptr<std::vector<ShapeOutline>> outlines_;
  mutable Rectangle bounds_;
  mutable Cache cache_;
};

}  // namespace umbrakor::runtime
