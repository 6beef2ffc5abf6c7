#pragma once
// The splinter in the candles close-up. Dragged to a burning wick it catches fire; falling back to
// the floor it goes out. Its tip is marked by the drawn child `flame_point`.

#include <optional>

#include "game/interfaces/Geometry.h"
#include "game/view/buttons/ClickAndHold.h"

namespace umbrakor::game {

class Stick : public ClickAndHold {
 public:
  Stick();
  explicit Stick(const runtime::ClipInit& init);

  /// Lifted off the floor; the first lift reads where the tip is.
  void up();
  /// Catches fire.
  void lightUp();
  /// Falls back and goes out.
  void down();

  /// The burning tip in the stick's own coordinates.
  [[nodiscard]] Point flamePoint() const { return flamePoint_.value_or(Point{}); }
  bool isLitUp = false;

 private:
  void setUp();
  void takeFlamePoint();

  std::optional<Point> flamePoint_;
};

}  // namespace umbrakor::game
