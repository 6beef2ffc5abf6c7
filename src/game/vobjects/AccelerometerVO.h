#pragma once
// The parallax controller's tilt settings, and the largest shifts the shell uses.

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IVO.h"

namespace umbrakor::game {

class AccelerometerVO : public IVO {
 public:
  static constexpr int SHIFT_SCREEN = 142;
  static constexpr int SHIFT_CUTSCENE = 45;
  static constexpr int SHIFT_WIDE = 142;

  /// Milliseconds between readings asked of the tilt sensor.
  double updateTime = 1000.0 / 30;
  Point tiltMax{0.3, 0.2};
  Point shiftMax{228, 50};
  Point tiltCenter{0, 30};
  Point newPoint{0, 0};
  Point point{0, 0};
};

}  // namespace umbrakor::game
