#pragma once
// The mechanism box's lid. Its timeline holds a tilt and a fall for each screw that can be the
// last one left; the tilt rests at its pose, and a lid told to fall goes on at once.

#include <functional>

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class Cover : public CoreTapButton {
 public:
  Cover();
  explicit Cover(const runtime::ClipInit& init);

  std::function<void()> onFinished;
  /// Plays on into the fall, now or as soon as a running tilt comes to rest.
  void fall();
  [[nodiscard]] bool falling() const { return _falling; }

 private:
  void setUp();
  void tilted();
  void finished();
  bool _falling = false;
};

}  // namespace umbrakor::game
