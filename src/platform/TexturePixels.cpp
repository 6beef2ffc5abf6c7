/*
 * Converts RGBA bytes between premultiplied and straight alpha, in place or as a copy ready for
 * software drawing. That copy is made in two passes: the whole picture is divided by alpha first,
 * then clear pixels borrow colour from the divided result.
 */
#include "platform/TexturePixels.h"

#include <cstddef>

namespace umbrakor::platform {

namespace {

std::uint8_t divideByAlpha(std::uint8_t value, std::uint8_t alpha) {
  // Adding half of alpha rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. A value above
  // its alpha would exceed 255 and is capped. Alpha must not be 0.
  const unsigned out = (static_cast<unsigned>(value) * 255U + alpha / 2U) / alpha;
  return static_cast<std::uint8_t>(out > 255U ? 255U : out);
}

// Colour for a transparent pixel from the visible pixels around it; false when there are none.
bool bleedColour(const std::vector<std::uint8_t>& px, int w, int h, int x, int y,
                 std::uint8_t* out) {
  unsigned sum[3] = {0, 0, 0};
  unsigned count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx;
      const int ny = y + dy;
      if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const std::size_t i = (static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(nx)) *
                            4;
      if (px[i + 3] == 0) continue;
      for (int c = 0; c < 3; ++c) sum[c] += px[i + static_cast<std::size_t>(c)];
      ++count;
    }
  }
  if (count == 0) return false;
  for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / count);
  return true;
}

}  // namespace

void unpremultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const std::uint8_t a = rgba[i + 3];
    // Full alpha leaves colour unchanged, and alpha 0 is handled apart below because it cannot be
    // divided by.
    if (a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = a == 0 ? 0 : divideByAlpha(rgba[i + c], a);
  }
}

void premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127U) / 255U);
    }
  }
}

std::vector<std::uint8_t> straightAlphaPixels(const runtime::Image& image) {
  std::vector<std::uint8_t> straight = image.pixels();
  if (image.opaque()) return straight;
  unpremultiply(straight);
  std::vector<std::uint8_t> out = straight;
  const int w = image.width();
  const int h = image.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x)) *
                            4;
      if (straight[i + 3] != 0) continue;
      // Reads from straight and writes to out, so a borrowed colour is not passed on to the next
      // pixel. Alpha stays 0, and a pixel without visible neighbours stays black.
      bleedColour(straight, w, h, x, y, &out[i]);
    }
  }
  return out;
}

}  // namespace umbrakor::platform
