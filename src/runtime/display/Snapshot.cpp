#include "runtime/display/Snapshot.h"

#include <cmath>

#include "runtime/display/DrawContext.h"
#include "runtime/host/Host.h"

namespace umbrakor::runtime {

ImagePtr Snapshot::take(Renderer& renderer, const DisplayObject& object, const Rectangle& area,
                        float scale) {
  const int w = static_cast<int>(std::ceil(area.width * scale));
  const int h = static_cast<int>(std::ceil(area.height * scale));
  if (w <= 0 || h <= 0) return nullptr;
  DrawList list;
  list.width = w;
  list.height = h;
  // A snapshot is a picture of the subtree alone: what it does not cover stays transparent.
  list.clearAlpha = 0;
  DrawContext context(list);
  // The object's own units, shifted so that the area's corner lands on the picture's corner.
  const Matrix toImage{scale, 0, 0, scale, -area.x * scale, -area.y * scale};
  if (object.visible()) object.draw(context, toImage, 1);
  return renderer.renderToImage(list);
}

}  // namespace umbrakor::runtime
