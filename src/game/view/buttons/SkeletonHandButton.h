#pragma once
// The skeleton's hand: a tap button with nothing of its own beyond the tap road.

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class SkeletonHandButton : public CoreTapButton {
 public:
  using CoreTapButton::CoreTapButton;
};

}  // namespace umbrakor::game
