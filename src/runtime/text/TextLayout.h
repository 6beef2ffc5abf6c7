#pragma once
// The result of laying out and rasterising one text: its picture and its geometry.
//
// Geometry is in design units with (0, 0) at the layout box's top-left. The picture is in device
// pixels (design units times the scale it was rendered at) and may overhang the box where glyphs
// reach beyond their advance (italics, accents); `imageX`/`imageY` say where its top-left lies.

#include <cstddef>
#include <vector>

#include "runtime/render/Image.h"

namespace umbrakor::runtime {

struct TextLine {
  std::size_t firstChar = 0;  ///< index of the line's first character in the text
  std::size_t charCount = 0;  ///< characters on the line, without the break that ended it
  float x = 0;                ///< where the line's first glyph starts, after alignment
  float width = 0;            ///< advance width of the line
  float top = 0;              ///< top of the line box
  float baseline = 0;         ///< y of the baseline
  float ascent = 0;           ///< font ascent (positive, above the baseline)
  float descent = 0;          ///< font descent (positive, below the baseline)
};

struct TextLayout {
  float width = 0;      ///< the box width: the wrap width, or the widest line when not wrapping
  float height = 0;     ///< height of the text: from the first line's top to the last line's bottom
  float textWidth = 0;  ///< the widest line's advance
  std::vector<TextLine> lines;
  float scale = 1;  ///< device pixels per design unit of `image`
  /// Premultiplied RGBA; null for an empty or fully transparent text.
  ImagePtr image;
  float imageX = 0;  ///< design-unit position of the image's top-left relative to the box
  float imageY = 0;
};

}  // namespace umbrakor::runtime
