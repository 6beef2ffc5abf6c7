/*
 * Checks saved texts for length first and then character by character, so that callers can index
 * them and turn their digits into numbers.
 */
#include "game/view/screens/screen_02/ChapelStates.h"

#include <array>

namespace umbrakor::game {

bool ChapelStates::isRackOrder(std::string_view text) {
  if (text.size() != 7) return false;
  // Seven digits in range without a repeat must use each rack once; "1134567" fails at its second
  // 1.
  std::array<bool, 7> seen{};
  for (const char c : text) {
    if (c < '1' || c > '7') return false;
    auto& slot = seen.at(static_cast<std::size_t>(c - '1'));
    if (slot) return false;
    slot = true;
  }
  return true;
}

bool ChapelStates::isFlags(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text) {
    if (c != '0' && c != '1') return false;
  }
  return true;
}

bool ChapelStates::isPositions(std::string_view text, std::size_t count, char maxDigit) {
  if (text.size() != count) return false;
  for (const char c : text) {
    if (c < '1' || c > maxDigit) return false;
  }
  return true;
}

}  // namespace umbrakor::game
