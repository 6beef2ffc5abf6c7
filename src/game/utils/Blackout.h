#pragma once
// The one colour fade of the game: a filled rectangle put into a container and faded in (or the
// whole container faded in), a callback when the colour is complete, a fade back out and a
// callback when it is gone. A new `show` cuts the running one off without its callbacks.

#include <cmath>
#include <functional>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"

namespace umbrakor::game {

class Blackout {
 public:
  using Callback = std::function<void()>;

  /// Starts a fade into `container` (none: only ends the running one). NaN time means 1 s;
  /// width and height -1 and x NaN take the design area, or the visible area with the wide
  /// vignette. `alpha` is what the fade-in reaches.
  static void show(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
                   Callback onBlack = nullptr, Callback onFinish = nullptr, double time = NAN,
                   double width = -1, double height = -1, bool autoHide = true,
                   bool animateFullContainer = false, double x = NAN, double y = 0,
                   unsigned color = 0, double alpha = 1);
  /// Fades the shown rectangle out over `time` (-1: the time of the last show). False when
  /// nothing is shown.
  static bool hide(double time = -1);
  /// The rectangle shown now, or null.
  [[nodiscard]] static std::shared_ptr<runtime::Shape> blackClip();
  /// Ends everything at once, for a test that starts the game again.
  static void resetForTests();

 private:
  static void endAtOnce();
  static void fadeInComplete();
  static void fadeOutComplete();
};

}  // namespace umbrakor::game
