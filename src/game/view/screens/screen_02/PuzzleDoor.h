#pragma once
// The side door of the chapel behind the racks: closed with a gap, closed with all racks, unlocked,
// and swinging open. When the swing ends it calls its one-shot callback.

#include <functional>

#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class PuzzleDoor : public runtime::MovieClip {
 public:
  PuzzleDoor();
  explicit PuzzleDoor(const runtime::ClipInit& init);

  /// Called once when the opening ends, then cleared.
  std::function<void()> onFinished;

 private:
  void setUp();
  void opened();
};

}  // namespace umbrakor::game
