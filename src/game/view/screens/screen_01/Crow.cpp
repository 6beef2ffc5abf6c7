/*
 * Shows the crow by the stock record each time it joins the stage.
 */
#include "game/view/screens/screen_01/Crow.h"

#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/params/StockMap.h"

namespace umbrakor::game {

Crow::Crow() { setUp(); }

Crow::Crow(const runtime::ClipInit& init) : ClipBox(init) { setUp(); }

void Crow::setUp() {
  setNeedsFullConfig(false);
  stop();
}

void Crow::onAddedToStage() {
  ClipBox::onAddedToStage();
  auto* m = model() != nullptr ? model() : GameParams::model;
  // Frame 2 needs a model, its states and a found PUZZLE_PIECE_1; if one of them is missing the
  // crow stands on frame 1.
  const bool traded =
      m != nullptr && m->states() != nullptr && m->states()->isStockFound(StockMap::PUZZLE_PIECE_1);
  gotoAndStop(traded ? 2 : 1);
}

}  // namespace umbrakor::game
