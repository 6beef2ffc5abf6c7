#include "game/view/screens/screen_02/Wing.h"

#include "game/utils/NumberText.h"

namespace umbrakor::game {

Wing::Wing() { setUp(); }

Wing::Wing(const runtime::ClipInit& init) : MultiFrameButton(init) { setUp(); }

void Wing::setUp() {
  addHook("rays", [this](const std::string& arg) { showRays(NumberText::intOf(arg)); });
  addHook("still", [this](const std::string& /*arg*/) {
    // The resting frame: nothing inside the wing takes the pointer but its hit area.
    for (const char* ray : {"promien_1", "promien_2"}) {
      if (auto clip = childAs<runtime::MovieClip>(ray)) clip->setMouseEnabled(false);
    }
  });
}

void Wing::showRays(int position) {
  for (const char* ray : {"promien_1", "promien_2"}) {
    if (auto clip = childAs<runtime::MovieClip>(ray)) clip->gotoAndStop(position);
  }
}

}  // namespace umbrakor::game
