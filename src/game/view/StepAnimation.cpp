/*
 * Turns two timeline hooks into callbacks and keeps the clip stopped from construction until
 * someone plays it.
 */
#include "game/view/StepAnimation.h"

namespace umbrakor::game {

StepAnimation::StepAnimation() {
  addHooks();
  stop();
}

StepAnimation::StepAnimation(const runtime::ClipInit& init) : MovieClip(init) {
  addHooks();
  stop();
}

void StepAnimation::addHooks() {
  addHook("start", [this](const std::string&) { start(); });
  addHook("finished", [this](const std::string&) { finished(); });
}

void StepAnimation::start() {
  // The callback may dispose the animation: call a copy.
  if (auto callback = onStart) callback();
}

void StepAnimation::finished() {
  if (auto callback = onFinish) callback();
}

// The callbacks are cleared before the clip stops, so a hook that still fires finds nothing to
// call.
void StepAnimation::dispose() {
  onStart = nullptr;
  onFinish = nullptr;
  stop();
}

}  // namespace umbrakor::game
