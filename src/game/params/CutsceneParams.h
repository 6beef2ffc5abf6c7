#pragma once
// What the next cutscene shows: an image or a text, and its colours.

#include <cstdint>
#include <optional>
#include <string>

namespace umbrakor::game {

class CutsceneParams {
 public:
  static constexpr std::uint32_t DEFAULT_TEXT_COLOR = 0xFFFFFF;
  static constexpr std::uint32_t DEFAULT_BG_COLOR = 0x000000;

  std::optional<std::string> image;
  std::optional<std::string> text;
  std::uint32_t textColor = DEFAULT_TEXT_COLOR;
  std::uint32_t bgColor = DEFAULT_BG_COLOR;

  void clear() {
    image.reset();
    text.reset();
    textColor = DEFAULT_TEXT_COLOR;
    bgColor = DEFAULT_BG_COLOR;
  }
};

}  // namespace umbrakor::game
