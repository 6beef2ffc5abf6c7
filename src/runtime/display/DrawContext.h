#pragma once
// What drawing a frame hands down the tree: the list being built and the clip rectangle (in
// device pixels) that scroll windows narrow.

#include <optional>

#include "runtime/display/geom/Geometry.h"
#include "runtime/render/DrawList.h"

namespace umbrakor::runtime {

class DrawContext {
 public:
  explicit DrawContext(DrawList& list) : list_(list) {}

  /// Adds a picture: `local` is the part of the object's units it covers, mapped by `toDevice`.
  void addImage(const ImagePtr& image, const Rectangle& local, const Matrix& toDevice, float alpha,
                Blend blend);
  [[nodiscard]] const std::optional<Rectangle>& clip() const { return clip_; }
  void setClip(std::optional<Rectangle> clip) { clip_ = clip; }
  /// Multiplied into every quad's alpha and tint.
  [[nodiscard]] Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }
  [[nodiscard]] DrawList& list() { return list_; }

 private:
  DrawList& list_;
  std::optional<Rectangle> clip_;
  Blend blend_ = Blend::Normal;
};

}  // namespace umbrakor::runtime
