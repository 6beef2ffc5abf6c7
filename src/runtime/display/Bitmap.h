#pragma once
// A picture drawn at its design size (art may be denser than the design grid). The picture is
// given, or named by a path and fetched from the image source when first needed.

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Image.h"

namespace umbrakor::runtime {

class Bitmap : public DisplayObject {
 public:
  /// A design size of 0 means the picture's own size in pixels.
  explicit Bitmap(ImagePtr image, float designWidth = 0, float designHeight = 0);
  Bitmap(std::string path, float designWidth, float designHeight);

  /// The picture, fetched on first use when named by path; null when it cannot be had.
  [[nodiscard]] ImagePtr image() const;
  void setImage(ImagePtr image);
  void setImagePath(std::string path);
  [[nodiscard]] const std::string& imagePath() const { return path_; }
  [[nodiscard]] float designWidth() const;
  [[nodiscard]] float designHeight() const;
  void setDesignSize(float width, float height);

  [[nodiscard]] Rectangle localBounds() const override;
  [[nodiscard]] bool hitsOwnDrawing(Point local) const override;
  void draw(DrawContext& context, const Matrix& toDevice, float alpha) const override;

 private:
  mutable ImagePtr image_;
  std::string path_;
  mutable bool fetched_ = false;
  float designWidth_ = 0;
  float designHeight_ = 0;
};

}  // namespace umbrakor::runtime
