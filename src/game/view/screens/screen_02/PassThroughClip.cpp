/*
 * Turns off pointer input for the clip and its children when the "passThrough" hook fires, not at
 * construction.
 */
#include "game/view/screens/screen_02/PassThroughClip.h"

namespace umbrakor::game {

PassThroughClip::PassThroughClip() { setUp(); }

PassThroughClip::PassThroughClip(const runtime::ClipInit& init) : MovieClip(init) { setUp(); }

void PassThroughClip::setUp() {
  addHook("passThrough", [this](const std::string& /*arg*/) {
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

}  // namespace umbrakor::game
