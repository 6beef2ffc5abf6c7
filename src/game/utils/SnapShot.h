#pragma once
// A still picture of a display subtree, shown as a bitmap: the screen controller puts one in the
// old screen's place during a change. It frees its pixels as soon as it leaves the display.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/geom/Geometry.h"

namespace umbrakor::runtime {
class Renderer;
}

namespace umbrakor::game {

class SnapShot : public runtime::Bitmap {
 public:
  /// Draws `obj` at once through `matrix`, limited to `rect`; a width or height of 0 takes the
  /// object's own. `fillColor` is 32-bit ARGB, the background under the drawing (opaque without
  /// transparency). The renderer draws at its one quality, whatever `quality` names.
  SnapShot(const runtime::DisplayObject* obj, int width = 0, int height = 0,
           const std::string& quality = "", bool smoothing = true,
           std::optional<runtime::Matrix> matrix = std::nullopt,
           std::optional<runtime::Rectangle> rect = std::nullopt, bool transparent = true,
           const std::string& pixelSnapping = "auto", std::uint32_t fillColor = 0,
           runtime::Renderer* renderer = nullptr);
  ~SnapShot() override;

  /// Frees the picture; a second call does nothing more.
  void dispose() override;
  [[nodiscard]] bool disposeOnRemoved() const { return disposeOnRemoved_; }
  /// Changes nothing for this snapshot: it frees its pixels when it leaves the display anyway.
  void setDisposeOnRemoved(bool value) { disposeOnRemoved_ = value; }
  [[nodiscard]] bool smoothing() const { return smoothing_; }
  [[nodiscard]] const std::string& pixelSnapping() const { return pixelSnapping_; }

 private:
  void onRemoved(runtime::Event& event);

  bool disposeOnRemoved_ = true;
  bool listening_ = false;
  bool smoothing_;
  std::string pixelSnapping_;
};

}  // namespace umbrakor::game
