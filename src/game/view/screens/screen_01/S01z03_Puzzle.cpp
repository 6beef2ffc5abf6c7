/*
 * Leads the mechanism box from screwed shut to solved, keeping its progress in screen 1's record.
 * start() reads that record and either sets up the cover with its screws or drops the cover and
 * starts the gears. Accepted screws are stored one by one through screwClicked(), and the last one
 * starts the game. Solving it writes the "state" that Screen_01 reads on its next start to open
 * the grate.
 */
#include "game/view/screens/screen_01/S01z03_Puzzle.h"

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/params/StockMap.h"
#include "game/view/screens/screen_01/box/Pokrywa.h"
#include "game/view/screens/screen_01/puzzle/GearsGame.h"

namespace umbrakor::game {

namespace {
constexpr const char* kGroup = "1";
constexpr const char* kGearsLoop = "01_kreca_sie_kola_na_zagadce_loop";
constexpr const char* kSolvedSound = "01_mini_gra_po_rozwiazaniu";
}  // namespace

S01z03_Puzzle::S01z03_Puzzle() { setUp(); }

S01z03_Puzzle::S01z03_Puzzle(const runtime::ClipInit& init) : ScreenCore(init) { setUp(); }

void S01z03_Puzzle::setUp() {
  _pokrywa = childAs<Pokrywa>("pokrywa");
  _game = childAs<GearsGame>("game");
}

void S01z03_Puzzle::start() {
  // No plans clip: the box is drawn whole.
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return;
  _puzzleState = states->getScreenState("puzzle", SCREEN);
  _screwsState = states->getScreenState("sroby", SCREEN);
  if (_game) {
    // Set for a closed box as well, since the game may start later in this same visit, from the
    // last screw.
    _game->onGameFinished = [this] { gameFinished(); };
    _game->onAnimationFinished = [] { S::stop(kSolvedSound, kGroup); };
  }
  // An empty record means the box was not touched yet and counts as closed.
  if (_puzzleState.empty() || _puzzleState == STATE_CLOSED) {
    if (_game) {
      _game->setActive(false);
      _game->setAnimate(false);
    }
    if (_pokrywa) {
      _pokrywa->init(_screwsState);
      _pokrywa->onScrewClicked = [this](int index) { return screwClicked(index); };
      _pokrywa->onOpened = [this] { coverOpened(); };
    }
  } else if (_puzzleState == STATE_GAME) {
    if (_pokrywa) {
      if (auto* parent = _pokrywa->parent()) parent->removeChild(*_pokrywa);
      _pokrywa->dispose();
      // With the pointer cleared, dispose() skips the cover that was already disposed of here.
      _pokrywa.reset();
    }
    startGame();
    S::play(kGearsLoop, kGroup);
  }
}

void S01z03_Puzzle::startGame() {
  if (!_game) return;
  _game->setActive(true);
  _game->setAnimate(true);
}

bool S01z03_Puzzle::screwClicked(int index) {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return false;
  const int selected = states->stockSelectedID();
  if (selected == StockMap::PUZZLE_PIECE_1) {
    std::string flags = Pokrywa::validFlags(_screwsState);
    // Marks one screw as out: flags "1010" with index 1 become "1110". An index beyond the string
    // makes at() throw.
    flags.at(static_cast<std::size_t>(index)) = '1';
    _screwsState = flags;
    if (_pokrywa) _pokrywa->currentState = flags;
    states->pushScreenState("sroby", Value(flags), SCREEN);
    if (flags == Pokrywa::ALL_OUT) {
      // Stored at the last screw, before the cover reports that it has opened. A player who leaves
      // while the lid falls therefore comes back to the running gears, not to a closed box.
      _puzzleState = STATE_GAME;
      states->pushScreenState("puzzle", Value(std::string(STATE_GAME)), SCREEN);
      startGame();
      // The rack stays in the bag: one selection serves all four screws.
      StockElementEvent event(StockElementEvent::HIDE_ELEMENT);
      GameDispatcher::dispatch(event);
    }
    return true;
  }
  if (auto* dialogs = _model->dialogController()) {
    // The model is not null here, because states came from it. An id of -1 gets the hint about the
    // screw, another wrong id the general remark.
    if (selected == -1) {
      dialogs->showComment(std::string("puzzle_sruba"));
    } else {
      dialogs->showComment(std::string("niePasuje"), true);
    }
  }
  return false;
}

void S01z03_Puzzle::coverOpened() {
  if (_pokrywa) _pokrywa->dispose();
  S::play(kGearsLoop, kGroup);
}

void S01z03_Puzzle::gameFinished() {
  if (_model == nullptr || _model->states() == nullptr) return;
  _model->states()->pushScreenState("state", Value(std::string("open")), SCREEN);
  if (auto* dialogs = _model->dialogController()) {
    // The close-up is closed by the comment's callback, not at once. The callback captures
    // nothing, so it does not depend on this screen still being there.
    dialogs->showComment(std::string("rozwiazana_zagadka_wiezienie"), false, [] {
      ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
      GameDispatcher::dispatch(event);
    });
  }
}

void S01z03_Puzzle::dispose() {
  if (_pokrywa) _pokrywa->dispose();
  if (_game) _game->dispose();
  S::stop(kGearsLoop, kGroup);
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
