#pragma once
// What the display tree hands to a renderer each drawn frame: textured quads, back to front.
//
// Shapes and text are rasterised into images by the runtime, so a renderer only ever draws
// pictures. Coordinates are device pixels of the output.

#include <array>
#include <vector>

#include "runtime/render/Image.h"

namespace umbrakor::runtime {

struct Vertex {
  float x = 0;
  float y = 0;
};

enum class Blend { Normal, Add };

struct DrawQuad {
  ImagePtr image;
  /// Source rectangle in image pixels.
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  /// Destination corners: top-left, top-right, bottom-right, bottom-left of the source.
  std::array<Vertex, 4> corners{};
  /// Colour multiplier: red, green and blue tint the picture, alpha is its opacity. The texel
  /// drawn is the premultiplied texel times (red * alpha, green * alpha, blue * alpha, alpha).
  float red = 1, green = 1, blue = 1, alpha = 1;
  Blend blend = Blend::Normal;
};

struct DrawList {
  int width = 0;   ///< output width in device pixels
  int height = 0;  ///< output height in device pixels
  float clearRed = 0, clearGreen = 0, clearBlue = 0;
  /// 1 for a frame of the display; 0 gives a snapshot a transparent background.
  float clearAlpha = 1;
  std::vector<DrawQuad> quads;
};

}  // namespace umbrakor::runtime
