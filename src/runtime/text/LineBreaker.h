#pragma once
// Splits shaped paragraphs into lines that fit a width, aligns them and stacks them with the
// style's leading. Breaks fall after spaces and dashes; a word wider than the whole line breaks
// between characters. Spaces at the end of a line hang past it and do not count.

#include <optional>
#include <vector>

#include "runtime/text/ShapedText.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextStyle.h"

namespace umbrakor::runtime {

class LineBreaker {
 public:
  /// Fills the layout's lines, width and height; appends each drawn glyph to `glyphs`.
  static void layout(const ShapedText& shaped, const TextStyle& style,
                     std::optional<float> wrapWidth, TextLayout& layout,
                     std::vector<PlacedGlyph>& glyphs);
};

}  // namespace umbrakor::runtime
