#pragma once
// How a text looks: the font family by its registered name, size, colour, alignment and spacing.
// All lengths are design units; the renderer multiplies them by the display's scale.

#include <cstdint>
#include <string>

#include "runtime/render/TextAlign.h"

namespace umbrakor::runtime {

struct TextStyle {
  std::string font;         ///< family name as registered in the FontRegistry
  float size = 12;          ///< em size in design units
  std::uint32_t color = 0;  ///< 0xRRGGBB
  float alpha = 1;          ///< 0 to 1, multiplies the colour's coverage
  TextAlign align = TextAlign::Left;
  float leading = 0;    ///< extra space between lines; may be negative
  bool italic = false;  ///< the family's italic face, or a slanted regular face
  bool bold = false;    ///< the family's bold face, or an emboldened regular face

  bool operator==(const TextStyle&) const = default;
};

}  // namespace umbrakor::runtime
