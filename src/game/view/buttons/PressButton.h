#pragma once
// A press-and-hold button that runs its entry's `press` block on the press and its `click`
// block on the release, playing its "press" and "up" runs; a release anywhere ends the hold.

#include "game/view/buttons/ClickAndHold.h"

namespace umbrakor::game {

class PressButton : public ClickAndHold {
 public:
  PressButton();
  explicit PressButton(const runtime::ClipInit& init);

 protected:
  bool onTouchBegin(runtime::Event& event) override;
  bool onTouchEnd(runtime::Event& event) override;

 private:
  void playRun(const char* label);
};

}  // namespace umbrakor::game
