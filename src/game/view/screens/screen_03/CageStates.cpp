/*
 * Checks the hall's saved texts and applies a tap to the cage flags and the lowering order. A
 * reader tests the whole text before it builds a result, so a bad text gives the default and not a
 * half-read value. tapCage puts a digit in the order only together with a '1' in that cage's flag,
 * the pairing readCages demands, so what writeCages makes of the result reads back unchanged.
 */
#include "game/view/screens/screen_03/CageStates.h"

namespace umbrakor::game {

namespace {
bool isFlags(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text) {
    if (c != '0' && c != '1') return false;
  }
  return true;
}

char digitOf(int n) { return static_cast<char>('0' + n); }
}  // namespace

CageStates::Cages CageStates::readCages(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return {};
  const auto flags = text.substr(0, colon);
  const auto order = text.substr(colon + 1);
  if (!isFlags(flags, CAGES_COUNT) || order.size() > CAGES_COUNT) return {};
  std::array<bool, CAGES_COUNT> seen{};
  for (const char c : order) {
    if (c < '1' || c > digitOf(static_cast<int>(CAGES_COUNT))) return {};
    const auto index = static_cast<std::size_t>(c - '1');
    // A digit twice, or a digit of a cage that is up, is no order the hall ever wrote.
    if (seen.at(index) || flags.at(index) != '1') return {};
    seen.at(index) = true;
  }
  return Cages{std::string(flags), std::string(order)};
}

std::string CageStates::writeCages(const Cages& cages) { return cages.flags + ":" + cages.order; }

// Raising a cage can drop the level by more than one: taking 5 out of "1562" leaves "162", which
// is level 0, not 3.
int CageStates::levelOf(std::string_view order) {
  if (order.empty() || !GOOD_ORDER.starts_with(order)) return 0;
  return static_cast<int>(order.size());
}

int CageStates::readLevel(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > digitOf(TOP_LEVEL)) return 0;
  return text[0] - '0';
}

std::string CageStates::readBoards(std::string_view text) {
  return isFlags(text, 3) ? std::string(text) : std::string();
}

void CageStates::tapCage(Cages& cages, int n) {
  if (n < 1 || n > static_cast<int>(CAGES_COUNT)) return;
  const auto index = static_cast<std::size_t>(n - 1);
  const char digit = digitOf(n);
  if (cages.flags.at(index) == '0') {
    // With "15" in the order, cage 6 gives "156" and stays; cage 3 gives "153", so the order
    // becomes "3".
    cages.order += digit;
    if (!GOOD_ORDER.starts_with(cages.order)) {
      // A wrong cage starts a new attempt with it alone; the others rise.
      cages.order = std::string(1, digit);
      cages.flags.assign(CAGES_COUNT, '0');
    }
    cages.flags.at(index) = '1';
  } else {
    // readCages accepts a lowered cage whose digit is not in the order, so the digit may be
    // missing here.
    if (const auto at = cages.order.find(digit); at != std::string::npos) cages.order.erase(at, 1);
    cages.flags.at(index) = '0';
  }
}

}  // namespace umbrakor::game
