/*
 * Takes the rack puzzle through its three saved forms: an empty text while a rack is missing, a
 * seven-digit order while racks are swapped, and "finished". start() chooses the form, checkItem()
 * accepts the missing rack and starts the swapping, and updated() saves each reported order or the
 * end. The racks report back through their onUpdate and onTap callbacks.
 */
#include "game/view/screens/screen_02/S02z01_Puzzle.h"

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/params/StockMap.h"
#include "game/view/screens/screen_02/ChapelStates.h"
#include "game/view/screens/screen_02/puzzle/Racks.h"

namespace umbrakor::game {

namespace {
constexpr const char* kGroup = "1";
constexpr const char* kState = "puzzle";
constexpr int kMissingRack = 3;
}  // namespace

S02z01_Puzzle::S02z01_Puzzle() { _racks = childAs<Racks>("racks"); }

S02z01_Puzzle::S02z01_Puzzle(const runtime::ClipInit& init) : ScreenCore(init) {
  _racks = childAs<Racks>("racks");
}

IStateController* S02z01_Puzzle::states() const {
  return _model != nullptr ? _model->states() : nullptr;
}

void S02z01_Puzzle::start() {
  // No plans clip: the close-up is drawn whole.
  auto* st = states();
  if (st == nullptr || !_racks) return;
  const std::string state = st->getScreenState(kState, ChapelStates::SCREEN);
  _racks->onUpdate = [this] { updated(); };
  if (state.empty()) {
    _racks->computePositions(Racks::ORDER_START);
    _racks->setActive(false);
    _racks->hideElement(kMissingRack);
    // Until the rack is brought, a tap asks for the item instead of swapping.
    _racks->onTap = [this] { checkItem(); };
  } else if (state == ChapelStates::FINISHED) {
    // No order was kept for a solved puzzle, so the racks stay as the clip has them.
    _racks->setActive(false);
  } else {
    // The rack was spent to get here, so an order that cannot be read restarts the puzzle.
    _racks->computePositions(ChapelStates::isRackOrder(state) ? state : Racks::ORDER_START);
    _racks->setActive(true);
  }
}

void S02z01_Puzzle::checkItem() {
  auto* st = states();
  if (st == nullptr) return;
  // A non-null store means `_model` is set too, see states(), so it is used here without a check
  // of its own.
  auto* dialogs = _model->dialogController();
  const int selected = st->stockSelectedID();
  if (selected == StockMap::PUZZLE_PIECE_1) {
    StockElementEvent event(StockElementEvent::ELEMENT_USED, StockMap::PUZZLE_PIECE_1);
    GameDispatcher::dispatch(event);
    _racks->showElement(kMissingRack);
    // The item request is dropped before swapping starts, or later taps would ask for the rack
    // again.
    _racks->onTap = nullptr;
    _racks->setActive(true);
    // Nothing has been swapped yet, but saving the order makes the text non-empty, and that is how
    // start() knows the rack is in place.
    st->pushScreenState(kState, Value(_racks->order()), ChapelStates::SCREEN);
    S::play("02_wkladam_brakujacy_puzzel", kGroup);
    if (dialogs != nullptr) dialogs->showComment(std::string("zoom_zagadka_element"));
  } else if (dialogs != nullptr) {
    dialogs->showComment(std::string(selected == -1 ? "brakuje" : "niePasuje"), true);
  }
}

void S02z01_Puzzle::updated() {
  auto* st = states();
  if (st == nullptr) return;
  if (!_racks->finished()) {
    st->pushScreenState(kState, Value(_racks->order()), ChapelStates::SCREEN);
    return;
  }
  // Replaces the last order, so the solved arrangement itself is not stored.
  st->pushScreenState(kState, Value(std::string(ChapelStates::FINISHED)), ChapelStates::SCREEN);
  S::play("02_mini_gra_rozwiazana", kGroup);
  if (auto* dialogs = _model->dialogController()) {
    dialogs->showComment(std::string("zebatki_rozwiazane"), false, [] {
      ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
      GameDispatcher::dispatch(event);
    });
  }
}

void S02z01_Puzzle::dispose() {
  if (_racks) _racks->dispose();
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
