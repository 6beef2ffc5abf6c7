/*
 * Sets the hatch's flap from screen 1's saved record whenever the button joins the stage.
 */
#include "game/view/screens/screen_01/PuzzleButton.h"

#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"

namespace umbrakor::game {

PuzzleButton::PuzzleButton() { setUp(); }

PuzzleButton::PuzzleButton(const runtime::ClipInit& init) : CoreTapButton(init) { setUp(); }

void PuzzleButton::setUp() {
  _klapka = childAs<runtime::MovieClip>("klapka");
  if (_klapka) _klapka->stop();
}

int PuzzleButton::flapFrame(const std::string& puzzle, const std::string& state) {
  // "puzzle" decides first: "closed" with "open" still gives 1. With "game", only the exact state
  // "open" gives 3; "opened", which Screen_01 stores once it opens the grate, gives 2 again.
  if (puzzle != "game") return 1;
  return state == "open" ? 3 : 2;
}

void PuzzleButton::onAddedToStage() {
  CoreTapButton::onAddedToStage();
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (!_klapka || m == nullptr || m->states() == nullptr) return;
  auto* states = m->states();
  _klapka->gotoAndStop(
      flapFrame(states->getScreenState("puzzle", 1), states->getScreenState("state", 1)));
}

}  // namespace umbrakor::game
