/*
 * Playback starts in unscrew, and the timeline's "finished" hook passes its number on as the step
 * given to onUnsrewFinished.
 */
#include "game/view/screens/screen_01/box/Screw.h"

#include "game/S.h"
#include "game/utils/NumberText.h"

namespace umbrakor::game {

Screw::Screw() { setUp(); }

Screw::Screw(const runtime::ClipInit& init) : ClipBox(init) { setUp(); }

void Screw::setUp() {
  setNeedsFullConfig(false);
  stop();
  addHook("finished", [this](const std::string& arg) { finished(NumberText::intOf(arg)); });
}

void Screw::unscrew() {
  gotoAndPlay(1);
  S::play("01_mini_gra_odkrecam", "1");
}

void Screw::finished(int step) {
  auto hold = shared();
  // The callback runs from a copy because the cover may dispose this screw during the call, which
  // clears onUnsrewFinished.
  if (auto callback = onUnsrewFinished) callback(*this, step);
}

void Screw::dispose() {
  onUnsrewFinished = nullptr;
  ClipBox::dispose();
}

}  // namespace umbrakor::game
