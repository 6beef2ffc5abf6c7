/*
 * Stops the door when the "opened" hook fires, then runs the waiting callback.
 */
#include "game/view/screens/screen_02/PuzzleDoor.h"

#include <utility>

namespace umbrakor::game {

PuzzleDoor::PuzzleDoor() { setUp(); }

PuzzleDoor::PuzzleDoor(const runtime::ClipInit& init) : MovieClip(init) { setUp(); }

void PuzzleDoor::setUp() {
  addHook("opened", [this](const std::string& /*arg*/) { opened(); });
}

void PuzzleDoor::opened() {
  stop();
  auto hold = shared();
  // Emptied before the call, so a callback set during it survives.
  if (auto callback = std::exchange(onFinished, nullptr)) callback();
}

}  // namespace umbrakor::game
