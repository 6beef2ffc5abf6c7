#pragma once
// The candelabrum on the chapel's floor: five of the close-up's eleven candles seen from afar
// (candles 1, 3, 5, 7 and 10), burning as far as the player has lit them.

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class Candles : public CoreTapButton {
 public:
  Candles() = default;
  explicit Candles(const runtime::ClipInit& init) : CoreTapButton(init) {}

 protected:
  void onAddedToStage() override;
};

}  // namespace umbrakor::game
