/*
 * Turns one image and its matrix into a textured quad on the draw list. A picture that is empty or
 * out of view adds nothing. With a clip rectangle and an upright matrix, the quad and its source
 * area are first cut together, so that the visible part keeps its scale.
 */
#include "runtime/display/DrawContext.h"

#include <algorithm>

namespace umbrakor::runtime {

void DrawContext::addImage(const ImagePtr& image, const Rectangle& local, const Matrix& toDevice,
                           float alpha, Blend blend) {
  if (!image || image->width() <= 0 || image->height() <= 0 || local.empty()) return;
  Rectangle area = local;
  float srcX = 0, srcY = 0;
  auto srcW = static_cast<float>(image->width());
  auto srcH = static_cast<float>(image->height());
  Rectangle onDevice = toDevice.applyBounds(area);
  // Out of view: nothing to draw.
  if (onDevice.right() <= 0 || onDevice.bottom() <= 0 ||
      onDevice.x >= static_cast<float>(list_.width) ||
      onDevice.y >= static_cast<float>(list_.height)) {
    return;
  }
  // Without rotation, skew or mirroring the device bounds are exactly the quad, so cutting its
  // edges cuts the source in proportion.
  if (clip_ && toDevice.b == 0 && toDevice.c == 0 && toDevice.a > 0 && toDevice.d > 0) {
    // Axis-aligned: cut the quad and its source to the clip rectangle.
    const float l = std::max(onDevice.x, clip_->x);
    const float t = std::max(onDevice.y, clip_->y);
    const float r = std::min(onDevice.right(), clip_->right());
    const float b = std::min(onDevice.bottom(), clip_->bottom());
    if (r <= l || b <= t) return;
    // Source pixels per device pixel. A 100-wide image on device x 10 to 210 gives 0.5; a clip
    // starting at 60 then gives srcX 25 and srcW 75.
    const float perX = srcW / onDevice.width;
    const float perY = srcH / onDevice.height;
    srcX = (l - onDevice.x) * perX;
    srcY = (t - onDevice.y) * perY;
    srcW = (r - l) * perX;
    srcH = (b - t) * perY;
    // The cut goes back to local units because the corners below pass through toDevice again.
    const Matrix inverse = toDevice.inverted();
    const Point tl = inverse.apply({l, t});
    const Point br = inverse.apply({r, b});
    area = {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
  }
  DrawQuad quad;
  quad.image = image;
  quad.srcX = srcX;
  quad.srcY = srcY;
  quad.srcW = srcW;
  quad.srcH = srcH;
  const Point p0 = toDevice.apply({area.x, area.y});
  const Point p1 = toDevice.apply({area.right(), area.y});
  const Point p2 = toDevice.apply({area.right(), area.bottom()});
  const Point p3 = toDevice.apply({area.x, area.bottom()});
  quad.corners = {Vertex{p0.x, p0.y}, Vertex{p1.x, p1.y}, Vertex{p2.x, p2.y}, Vertex{p3.x, p3.y}};
  quad.alpha = alpha;
  quad.red = quad.green = quad.blue = alpha;  // premultiplied: the tint carries the alpha too
  quad.blend = blend;
  list_.quads.push_back(std::move(quad));
}

}  // namespace umbrakor::runtime
