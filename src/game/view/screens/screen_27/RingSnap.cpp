/*
 * Does the ring puzzle's angle arithmetic without touching any display object.
 */
#include "game/view/screens/screen_27/RingSnap.h"

#include <cmath>
#include <numbers>

namespace umbrakor::game {

double RingSnap::normalized(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  return d;
}

double RingSnap::pointerAngle(double ringX, double ringY, double pointerX, double pointerY) {
  const double radians = std::atan2(ringY - pointerY, ringX - pointerX);
  return normalized(radians * 180.0 / std::numbers::pi);
}

// 255 gives {1, 15} and 285 gives {1, -15}; 250 lies exactly 20 away and gives -1, as the range is
// open.
RingSnap::Drop RingSnap::drop(double rotation) {
  const double r = normalized(rotation);
  if (std::abs(GOOD - r) < SNAP) return {1, GOOD - r};
  if (std::abs(BAD - r) < SNAP) return {0, BAD - r};
  return {-1, 0};
}

int RingSnap::position(const std::array<std::optional<int>, 3>& drops) {
  for (const int wanted : {0, 1}) {
    bool all = true;
    // An empty optional never equals a number, so an undropped ring fails both rounds.
    for (const auto& d : drops) all = all && d == wanted;
    if (all) return wanted;
  }
  return -1;
}

}  // namespace umbrakor::game
