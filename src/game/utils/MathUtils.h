#pragma once
// Small numeric helpers of the puzzles, the parallax and the display scaling.

#include <cstdint>
#include <limits>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/Value.h"

namespace umbrakor::game {

class MathUtils {
 public:
  static constexpr double PI = 3.141592653589793;
  static constexpr double PI_REVERSE = 0.3183098861837907;

  static double degreesToRadians(double angle) { return angle * PI / 180; }
  static double radiansToDegrees(double radians) { return radians * 180 * PI_REVERSE; }
  /// -n below zero, else n itself (so -0 and NaN come back unchanged).
  static double fastABS(double n) { return n < 0 ? -n : n; }
  /// Ceiling through the 32-bit integer conversion; NaN gives 0.
  static double fastCeil(double value);
  static double fastMax(double a, double b) { return a >= b ? a : b; }
  static double fastMin(double a, double b) { return a < b ? a : b; }
  static bool isEven(double number);
  /// The 32-bit conversion of a value (a text is read as a number first), clamped to low..high;
  /// `def` for an absent value.
  static std::int32_t validateInt(const Value& raw, std::int32_t def,
                                  std::int32_t low = std::numeric_limits<std::int32_t>::min(),
                                  std::int32_t high = std::numeric_limits<std::int32_t>::max());
  static std::uint32_t validateUInt(const Value& raw, std::uint32_t def, std::uint32_t low = 0,
                                    std::uint32_t high = std::numeric_limits<std::uint32_t>::max());
  static Point getOffset(const Point& p1, const Point& p2) { return {p1.x - p2.x, p1.y - p2.y}; }
  /// The angle counts from the y axis: sine for x, cosine for y.
  static Point rotateAroundPoint(const Point& center, double r, double radians);
};

}  // namespace umbrakor::game
