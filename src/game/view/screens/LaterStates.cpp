/*
 * Checks saved flag texts and works out the next one, without storing anything itself.
 */
#include "game/view/screens/LaterStates.h"

#include <algorithm>

namespace umbrakor::game {

bool LaterStates::isFlags(std::string_view text, std::size_t count) {
  return text.size() == count &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

std::string LaterStates::flagsOrEmpty(const std::string& text, std::size_t count,
                                      bool allowFinished) {
  // Tested before the flags, since `isFlags` would reject the word.
  if (allowFinished && text == FINISHED) return text;
  return isFlags(text, count) ? text : std::string();
}

std::optional<std::string> LaterStates::signSeen(const std::optional<std::string>& stored,
                                                 int sign) {
  constexpr std::size_t SIGNS = 3;
  // Keeps `sign - 1` inside the three flags; an unset sign number of -1 ends here too.
  if (sign < 1 || sign > static_cast<int>(SIGNS)) return std::nullopt;
  std::string seen = stored && isFlags(*stored, SIGNS) ? *stored : std::string(SIGNS, '0');
  auto& flag = seen.at(static_cast<std::size_t>(sign - 1));
  // From "010", sign 2 returns nothing, while sign 3 gives "011".
  if (flag == '1') return std::nullopt;
  flag = '1';
  return seen;
}

}  // namespace umbrakor::game
