#pragma once
// A tap button that steps through up to `maxStates` positions: each tap plays its timeline on to
// the next stop (its frame scripts stop it there) with the next sound of its list. Screens read
// `state` after a tap to work out their puzzle; the button never saves it.

#include <cstddef>

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class MultiFrameButton : public CoreTapButton {
 public:
  MultiFrameButton();
  explicit MultiFrameButton(const runtime::ClipInit& init);

  bool setState(const ClipStateVO& vo) override;
  void stop() override;

  int state = 1;
  int maxStates = 4;
  bool stateChangeAllowed = true;

 protected:
  bool onTap(runtime::Event& event) override;

 private:
  std::size_t soundIndex_ = 0;
};

}  // namespace umbrakor::game
