#pragma once
// Draws placed glyphs into a premultiplied picture at a device scale.
//
// Glyphs are rendered from their outlines at the final pixel size, placed to 1/64 of a pixel
// horizontally and on whole pixels vertically, so stems stay sharp and spacing stays true.
// Coverage is corrected for the text's brightness before it becomes alpha (see the source), and
// the colour is premultiplied, so edges show no dark fringe when the picture is scaled or blended.

#include <vector>

#include "runtime/text/ShapedText.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextStyle.h"

namespace umbrakor::runtime {

class GlyphRasterizer {
 public:
  /// Sets the layout's image, imageX, imageY and scale.
  static void rasterize(const ShapedText& shaped, const TextStyle& style,
                        const std::vector<PlacedGlyph>& glyphs, float scale, TextLayout& layout);
};

}  // namespace umbrakor::runtime
