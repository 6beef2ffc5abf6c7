#pragma once
// The geometry of the ring mechanism: angles brought into 0 to 360, where a released ring snaps
// to, and what the three rings' drops together mean.

#include <array>
#include <optional>

namespace umbrakor::game {

class RingSnap {
 public:
  static constexpr double GOOD = 270;
  static constexpr double BAD = 90;
  static constexpr double SNAP = 20;

  /// A drop: `pos` 1 at GOOD, 0 at BAD, -1 elsewhere, and the turn that reaches the mark.
  struct Drop {
    int pos = -1;
    double correction = 0;
  };

  /// `degrees` brought into 0 to 360 by adding (or taking) whole turns.
  [[nodiscard]] static double normalized(double degrees);
  /// The direction from the pointer to the ring's centre, 0 to 360.
  [[nodiscard]] static double pointerAngle(double ringX, double ringY, double pointerX,
                                           double pointerY);
  [[nodiscard]] static Drop drop(double rotation);
  /// 0 when all three rings lie at BAD, 1 when all lie at GOOD, else -1 (a ring never dropped
  /// counts as nowhere).
  [[nodiscard]] static int position(const std::array<std::optional<int>, 3>& drops);
};

}  // namespace umbrakor::game
