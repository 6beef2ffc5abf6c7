#pragma once
// Shapes text with HarfBuzz: kerning, ligatures and marks, one paragraph per explicit line break.
// Positions come out unhinted in design units, so wrapping does not depend on the display scale.

#include <string>

#include "runtime/text/ShapedText.h"
#include "runtime/text/TextStyle.h"

namespace umbrakor::runtime {

class TextShaper {
 public:
  /// Throws LoadError when the style names an unknown font.
  [[nodiscard]] static ShapedText shape(const std::u32string& text, const TextStyle& style,
                                        const FontRegistry& fonts);
};

}  // namespace umbrakor::runtime
