#pragma once
// The small cage with a door ("klatka": cage), standing on the floor of the cage hall. A tap
// opens or shuts its door; the glass inside can be reached only while the door is open.

#include "game/view/buttons/TwoFrameButton.h"

namespace umbrakor::game {

class SmallCage : public TwoFrameButton {
 public:
  SmallCage();
  explicit SmallCage(const runtime::ClipInit& init);

 private:
  void setUp();
  /// Frame hook: the glass ("szklo") takes taps only with the door open.
  void setGlassReachable(bool reachable);
};

}  // namespace umbrakor::game
