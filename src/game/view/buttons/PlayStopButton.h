#pragma once
// A tap button that plays its main sound and the frame-rate segment of that sound's variant once
// per tap; a tap during the run does not restart it.

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class PlayStopButton : public CoreTapButton {
 public:
  PlayStopButton();
  explicit PlayStopButton(const runtime::ClipInit& init);

 protected:
  bool onTap(runtime::Event& event) override;
};

}  // namespace umbrakor::game
