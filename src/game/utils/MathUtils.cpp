/*
 * Rounds, clamps and rotates numbers, leaning on the 32-bit conversions of NumberText for its
 * integer work.
 */
#include "game/utils/MathUtils.h"

#include <cmath>

#include "game/utils/NumberText.h"

namespace umbrakor::game {

namespace {

double numberOf(const Value& raw) {
  if (const auto* number = std::get_if<double>(&raw)) return *number;
  if (const auto* flag = std::get_if<bool>(&raw)) return *flag ? 1 : 0;
  // Text that is no number becomes NaN, which the integer conversion turns into 0. So "abc" with
  // limits 1 to 10 yields 1, not the default.
  return NumberText::parse(valueText(raw)).value_or(NAN);
}

}  // namespace

double MathUtils::fastCeil(double value) {
  const double asInt = NumberText::toInt32(value);
  if (value == asInt) return asInt;
  // Truncating after adding one rounds up: 2.3 becomes 3.3, then 3. Negative values are already
  // rounded up by truncation, -2.3 to -2. Results must fit in 32 bits.
  if (value >= 0) return NumberText::toInt32(value + 1);
  return asInt;
}

bool MathUtils::isEven(double number) { return std::fmod(number, 2) == 0; }

std::int32_t MathUtils::validateInt(const Value& raw, std::int32_t def, std::int32_t low,
                                    std::int32_t high) {
  if (isAbsent(raw)) return def;
  const std::int32_t v = NumberText::toInt32(numberOf(raw));
  return v < low ? low : (v > high ? high : v);
}

std::uint32_t MathUtils::validateUInt(const Value& raw, std::uint32_t def, std::uint32_t low,
                                      std::uint32_t high) {
  if (isAbsent(raw)) return def;
  // Negative input wraps before clamping: -1 becomes 4294967295 and so ends at `high`, not at
  // `low`.
  const std::uint32_t v = NumberText::toUint32(numberOf(raw));
  return v < low ? low : (v > high ? high : v);
}

Point MathUtils::rotateAroundPoint(const Point& center, double r, double radians) {
  return {center.x + r * std::sin(radians), center.y + r * std::cos(radians)};
}

}  // namespace umbrakor::game
