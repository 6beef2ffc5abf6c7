#pragma once
// One parallax layer: takes the position (x from -1 to 1, y) and the largest shift in pixels.

namespace umbrakor::game {

class IAccUpdatable {
 public:
  virtual ~IAccUpdatable() = default;
  virtual void update(double x, double y, double maxShift) = 0;
};

}  // namespace umbrakor::game
