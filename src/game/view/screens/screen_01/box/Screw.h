#pragma once
// One of the four screws that hold the mechanism box's lid. It waits stopped; unscrewed, it
// turns out, drops and reports two steps of its fall: out of its hole, and landed.

#include <functional>

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class Screw : public ClipBox {
 public:
  static constexpr int STEP_OUT = 1;
  static constexpr int STEP_LANDED = 2;

  Screw();
  explicit Screw(const runtime::ClipInit& init);

  int id = -1;
  std::function<void(Screw&, int)> onUnsrewFinished;

  void unscrew();
  void dispose() override;

 private:
  void setUp();
  void finished(int step);
};

}  // namespace umbrakor::game
