#pragma once
// The cage hall's saved texts ("klatki": cages, "studnia": well, "deski": boards), read
// defensively: a stored text the hall never writes counts as the state before the player touched
// anything, so a damaged save cannot leave a cage or the well half set.

#include <array>
#include <string>
#include <string_view>

namespace umbrakor::game {

class CageStates {
 public:
  static constexpr int SCREEN = 3;
  static constexpr std::size_t CAGES_COUNT = 7;
  /// The cages to lower, in order.
  static constexpr std::string_view GOOD_ORDER = "1562";
  static constexpr int TOP_LEVEL = 4;

  /// The cages' flags ('0' up, '1' down) and the order of lowering.
  struct Cages {
    std::string flags = std::string(CAGES_COUNT, '0');
    std::string order;
    bool operator==(const Cages&) const = default;
  };

  /// Reads "klatki": seven flags, ":", the digits of lowered cages, each once and each down.
  /// Anything else gives all cages up and an empty order.
  [[nodiscard]] static Cages readCages(std::string_view text);
  [[nodiscard]] static std::string writeCages(const Cages& cages);
  /// The well level an order gives: its length while the good order begins with it, else 0.
  [[nodiscard]] static int levelOf(std::string_view order);
  /// Reads "studnia": one digit 0 to 4, else 0.
  [[nodiscard]] static int readLevel(std::string_view text);
  /// Reads "deski": three flags, else "" (the boards as drawn).
  [[nodiscard]] static std::string readBoards(std::string_view text);
  /// Applies a tap on cage `n` (1 to 7) to the flags and the order.
  static void tapCage(Cages& cages, int n);
};

}  // namespace umbrakor::game
