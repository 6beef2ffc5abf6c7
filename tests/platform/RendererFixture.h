#pragma once
// Small pictures and quads for the renderer's tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/render/DrawList.h"

namespace umbrakor::platform::testing {

/// A picture of one premultiplied colour.
inline runtime::ImagePtr solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               std::uint8_t a) {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
  auto image = std::make_shared<runtime::Image>(w, h, std::move(px));
  image->setOpaque(a == 255);
  return image;
}

/// The whole picture on an axis-aligned rectangle.
inline runtime::DrawQuad rectQuad(const runtime::ImagePtr& image, float x, float y, float w,
                                  float h) {
  runtime::DrawQuad q;
  q.image = image;
  q.srcW = static_cast<float>(image->width());
  q.srcH = static_cast<float>(image->height());
  q.corners = {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
  return q;
}

/// Premultiplied RGBA at (x, y).
inline std::vector<int> pixelAt(const runtime::Image& image, int x, int y) {
  const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                  static_cast<std::size_t>(x)) *
                 4;
  const auto& p = image.pixels();
  return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

}  // namespace umbrakor::platform::testing
