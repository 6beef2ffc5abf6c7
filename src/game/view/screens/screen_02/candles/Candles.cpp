/*
 * Shows or hides the candelabrum's flames when it joins the stage, reading the saved "candles"
 * state that the close-up writes. It changes no state itself, and without a model or state
 * controller, or once the state is finished, it leaves the flames as drawn.
 */
#include "game/view/screens/screen_02/candles/Candles.h"

#include <array>
#include <string>

#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/view/screens/screen_02/ChapelStates.h"

namespace umbrakor::game {

void Candles::onAddedToStage() {
  CoreTapButton::onAddedToStage();
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (m == nullptr || m->states() == nullptr) return;
  const std::string state =
      ChapelStates::sanitized(m->states()->getScreenState("candles", ChapelStates::SCREEN),
                              [](const std::string& t) { return ChapelStates::isFlags(t, 11); });
  if (state == ChapelStates::FINISHED) return;
  // Flames 2 to 5 stand for candles 3, 5, 7 and 10 of the close-up; flame 1 always burns.
  constexpr std::array<std::size_t, 4> kCandle{2, 4, 6, 9};
  for (std::size_t i = 0; i < kCandle.size(); ++i) {
    auto f = child("flame_" + std::to_string(i + 2));
    if (!f) continue;
    // For i = 1, flame_3 follows index 4, which is candle 5. An empty state hides all four.
    f->setVisible(!state.empty() && state.at(kCandle.at(i)) == '1');
  }
}

}  // namespace umbrakor::game
