#pragma once
// Numbers to text and back, the same on every machine.
//
// The save file and the packaged documents hold numbers as text; none of these functions looks at
// the C locale, so a player whose system writes "0,5" still reads and writes "0.5".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace umbrakor::game {

class NumberText {
 public:
  /// Shortest text that reads back as the same number; whole numbers have no fraction
  /// ("1", "-3", "12.5"). NaN gives "NaN", infinities "Infinity" and "-Infinity".
  static std::string format(double value);
  /// `digits` significant digits, rounding a tie away from zero: 0.5 -> "0.50", 1 -> "1.0",
  /// 0.125 -> "0.13", 0.999 -> "1.0", 0.05 -> "0.050". Exponent form below 1e-6 and when the
  /// whole part has more digits than asked for (99.5 -> "1.0e+2").
  static std::string toPrecision(double value, int digits);
  /// Reads a whole text as a decimal number; blanks around it are allowed, an empty or blank text
  /// reads as 0. Anything else that is no number gives nothing.
  static std::optional<double> parse(std::string_view text);
  /// The integer part of a text that starts with a number ("12px" -> 12); nothing when none.
  static std::optional<std::int64_t> parseLeadingInt(std::string_view text);

  /// The 32-bit integer of a text read as a number; 0 when it is no number ("12.7" -> 12).
  static std::int32_t intOf(std::string_view text);
  /// A text read as a number; NaN when it is no number.
  static double realOf(std::string_view text);

  /// Truncation toward zero, then wrapping into 32 bits; NaN and infinities give 0.
  static std::int32_t toInt32(double value);
  static std::uint32_t toUint32(double value);
};

}  // namespace umbrakor::game
