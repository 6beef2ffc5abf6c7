/*
 * Shows the skulls and side door as the saved eyes, candles and rack puzzle leave them, and runs
 * the opening of the door. Entering the stage sets jaws, light and door, and a finished puzzle
 * alone brings out the door button. A tap starts the swing, PuzzleDoor calls back at its end, and
 * doorOpened() then asks for the passage.
 */
#include "game/view/screens/screen_02/SkullsInteractive.h"

#include "game/S.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/view/buttons/DoorButton.h"
#include "game/view/screens/screen_02/ChapelStates.h"
#include "game/view/screens/screen_02/PuzzleDoor.h"

namespace umbrakor::game {

SkullsInteractive::SkullsInteractive() { setUp(); }

SkullsInteractive::SkullsInteractive(const runtime::ClipInit& init) : ClipBox(init) { setUp(); }

void SkullsInteractive::setUp() {
  setNeedsFullConfig(false);
  _szczeki = childAs<runtime::MovieClip>("szczeki");
  _swiatlo = child("swiatlo");
  _drzwi = childAs<PuzzleDoor>("drzwi_puzzle");
  _puzzleBtn = childAs<CoreTapButton>("puzzle_btn");
  _doorB = childAs<DoorButton>("door_b");
  if (_doorB) {
    _doorB->ignoreVisibilityState = true;
    _doorB->setVisible(false);
  }
}

// Both "finished" and "11" count as two eyes set; an empty or unknown text falls back to frame 1.
int SkullsInteractive::jawsFrame(const std::string& eyes) {
  if (eyes == "10") return 2;
  if (eyes == "01") return 3;
  if (eyes == ChapelStates::FINISHED || eyes == "11") return 4;
  return 1;
}

void SkullsInteractive::takeOff(const std::shared_ptr<runtime::DisplayObject>& object) {
  if (object && object->parent() != nullptr) object->parent()->removeChild(*object);
}

void SkullsInteractive::onAddedToStage() {
  ClipBox::onAddedToStage();
  if (_swiatlo) _swiatlo->setVisible(false);
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (m == nullptr || m->states() == nullptr) return;
  auto* states = m->states();
  const std::string eyes = states->getScreenState("oczy", ChapelStates::SCREEN);
  const std::string puzzle = states->getScreenState("puzzle", ChapelStates::SCREEN);
  const bool candles =
      states->getScreenState("candles", ChapelStates::SCREEN) == ChapelStates::FINISHED;
  const int jaws = jawsFrame(eyes);
  if (_szczeki) _szczeki->gotoAndStop(jaws);
  // The light needs both halves, two eyes and finished candles.
  if (_swiatlo) _swiatlo->setVisible(jaws == 4 && candles);
  if (puzzle == ChapelStates::FINISHED) {
    if (_puzzleBtn) {
      takeOff(_puzzleBtn);
      _puzzleBtn->dispose();
      // With the reference dropped, a later entry does not dispose the button again.
      _puzzleBtn.reset();
    }
    if (_drzwi) _drzwi->gotoAndStop("finished");
    if (_doorB) {
      _doorB->setVisible(true);
      _doorB->setEnabled(true);
      _doorB->onTapFunction = [this](CoreTapButton& /*door*/) { doorTapped(); };
    }
    return;
  }
  if (_drzwi) {
    // An empty text means a rack is still missing; any other unfinished text means all are in.
    if (puzzle.empty()) {
      _drzwi->gotoAndStop(1);
    } else {
      _drzwi->gotoAndStop("all");
    }
  }
  if (_doorB) {
    _doorB->setVisible(false);
    takeOff(_doorB);
  }
}

void SkullsInteractive::doorTapped() {
  if (!_doorB || !_drzwi || !_doorB->enabled()) return;
  // Disabled first, so a second tap during the swing is turned away by the check above.
  _doorB->setEnabled(false);
  // PuzzleDoor clears its callback on use, so it is set anew for each opening, before the swing
  // starts.
  _drzwi->onFinished = [this] { doorOpened(); };
  _drzwi->gotoAndPlay("open");
  S::play("02_otwieranie_drzwi_aniol", "1");
}

void SkullsInteractive::doorOpened() {
  if (!_doorB) return;
  // openDoor() may tear this screen down; the local reference keeps the button valid for the
  // disposed() check after it.
  auto hold = _doorB;
  // The shell turns the passage down while the notepad or a popup is up; then the door closes
  // again and waits for the next tap.
  const bool accepted = GameStates::state() == GameStates::SCREEN;
  // The game state was read beforehand because this call may itself change it.
  hold->openDoor();
  if (accepted || hold->disposed()) return;
  if (_drzwi) _drzwi->gotoAndStop("finished");
  hold->setEnabled(true);
}

void SkullsInteractive::dispose() {
  // Both callbacks capture this, so they are cleared before the base class tears down.
  if (_drzwi) _drzwi->onFinished = nullptr;
  if (_doorB) _doorB->onTapFunction = nullptr;
  ClipBox::dispose();
}

}  // namespace umbrakor::game
