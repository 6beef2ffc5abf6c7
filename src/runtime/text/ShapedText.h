#pragma once
// The glyphs of a text after shaping, in design units, shared by the shaper, the line breaker and
// the rasteriser.

#include <cstddef>
#include <vector>

#include "runtime/text/FontRegistry.h"

namespace umbrakor::runtime {

struct ShapedGlyph {
  unsigned id = 0;          ///< glyph index in the face
  std::size_t cluster = 0;  ///< index of the first character it draws
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;        ///< up is positive, as in the font
  bool breakAfter = false;  ///< a line may break after this glyph (it draws a space)
  bool space = false;       ///< draws blank space that may hang past the line's end
};

/// One paragraph (text between explicit line breaks).
struct ShapedParagraph {
  std::size_t firstChar = 0;
  std::size_t endChar = 0;  ///< one past the last character, the break excluded
  std::vector<ShapedGlyph> glyphs;
};

struct ShapedText {
  FontRegistry::Match font;
  float size = 0;
  float ascent = 0;   ///< positive, design units
  float descent = 0;  ///< positive, design units
  std::vector<ShapedParagraph> paragraphs;
};

/// A glyph placed on a line, in design units relative to the layout box.
struct PlacedGlyph {
  unsigned id = 0;
  float x = 0;
  float baseline = 0;
};

}  // namespace umbrakor::runtime
