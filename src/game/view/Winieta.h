#pragma once
// The vignette frame ("winieta"): a black frame over the visible area that leaves the design
// area open (normal state) or the whole wide area (wide state). It takes no pointer input.

#include <functional>
#include <memory>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IWinieta.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace umbrakor::game {

class Winieta : public runtime::Sprite, public IWinieta {
 public:
  Winieta();
  /// A change redraws the frame and calls `onStateChanged`; the same state changes nothing.
  void setState(int value) override;
  [[nodiscard]] int state() const override { return _state; }
  /// Draws the frame for the current state (the normal one when none is set yet).
  void drawFrame();
  void setShowOnlyOuterFrame(bool value) { _showOnlyOuterFrame = value; }

  /// The opening the frame leaves in a state, in design coordinates.
  [[nodiscard]] static Rect innerRect(int state);

  std::function<void()> onStateChanged;

 private:
  std::shared_ptr<runtime::Shape> _frame;
  bool _showOnlyOuterFrame = false;
  int _state = -1;
};

}  // namespace umbrakor::game
