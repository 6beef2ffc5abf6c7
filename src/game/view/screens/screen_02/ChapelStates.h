#pragma once
// The chapel's saved texts, read defensively: a stored text that is not one the chapel ever
// writes (a wrong length, a stray character, an order that repeats a rack) counts as the state
// before the player touched the thing.

#include <string>
#include <string_view>

namespace umbrakor::game {

class ChapelStates {
 public:
  static constexpr int SCREEN = 2;
  static constexpr const char* FINISHED = "finished";

  /// True for seven digits that use each of 1 to 7 once.
  [[nodiscard]] static bool isRackOrder(std::string_view text);
  /// True for exactly `count` characters, each "0" or "1".
  [[nodiscard]] static bool isFlags(std::string_view text, std::size_t count);
  /// True for exactly `count` digits, each 1 to `maxDigit`.
  [[nodiscard]] static bool isPositions(std::string_view text, std::size_t count, char maxDigit);
  /// `text` when it is "finished" or passes `valid`, else "".
  template <class Valid>
  [[nodiscard]] static std::string sanitized(const std::string& text, Valid valid) {
    if (text == FINISHED || valid(text)) return text;
    return {};
  }
};

}  // namespace umbrakor::game
