#pragma once
// One cage on its chain ("klatka": cage). A tap button whose timeline lowers it (frame 2 to the
// label "down", where it rests down) and raises it (the label "up" to the last frame, after which
// it rests up at frame 1). A tap during a run reverses it from the height it has reached.

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class Cage : public CoreTapButton {
 public:
  static constexpr int STATE_UP = 0;
  static constexpr int STATE_DOWN = 1;

  Cage();
  explicit Cage(const runtime::ClipInit& init);

  /// Moves the cage to a state; whatever frame it is on, it ends in that state's pose.
  void setCageState(int state, bool animate = true);
  [[nodiscard]] int cageState() const { return _cageState; }

 private:
  void setUp();
  void lower(bool animate);
  void raise(bool animate);
  /// The lowering frame at the height of raising frame `c`, and the other way round.
  [[nodiscard]] int loweringFrameFor(int c) const;
  [[nodiscard]] int raisingFrameFor(int c) const;

  int _cageState = STATE_UP;
  int _downFrame = 2;
  int _upFrame = 2;
};

}  // namespace umbrakor::game
