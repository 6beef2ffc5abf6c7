/*
 * Lets the player tear off the boards and saves which are gone. start reads three flags, gives
 * each board still in place a number and a handler, and hides and disposes the others; boardTapped
 * then sets one flag and saves the whole text again.
 */
#include "game/view/screens/screen_03/Screen_03_ZoomSerce.h"

#include "game/interaction/IStateController.h"
#include "game/view/buttons/MultiFrameButton.h"
#include "game/view/screens/screen_03/CageStates.h"

namespace umbrakor::game {

Screen_03_ZoomSerce::Screen_03_ZoomSerce() { setUp(); }

Screen_03_ZoomSerce::Screen_03_ZoomSerce(const runtime::ClipInit& init) : ScreenCore(init) {
  setUp();
}

void Screen_03_ZoomSerce::setUp() {
  for (std::size_t i = 0; i < _boards.size(); ++i) {
    _boards.at(i) = childAs<MultiFrameButton>("deska_" + std::to_string(i + 1));
  }
}

// The base start is left out on purpose: the close-up has no plane layers.
void Screen_03_ZoomSerce::start() {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  _state = states != nullptr
               ? CageStates::readBoards(states->getScreenState("deski", CageStates::SCREEN))
               : std::string();
  // From here on _state has three characters, which the indexing below relies on.
  if (_state.empty()) {
    _state = "000";
    if (states != nullptr) states->pushScreenState("deski", Value(_state), CageStates::SCREEN);
  }
  for (std::size_t i = 0; i < _boards.size(); ++i) {
    const auto& board = _boards.at(i);
    if (!board) continue;
    if (_state.at(i) == '0') {
      board->setId(static_cast<int>(i) + 1);
      board->onTapFunction = [this](CoreTapButton& tapped) { boardTapped(tapped); };
    } else {
      board->setVisible(false);
      board->dispose();
    }
  }
}

// Board n has its flag at index n - 1: tapping board 2 in "100" gives "110".
void Screen_03_ZoomSerce::boardTapped(CoreTapButton& board) {
  const int n = board.id();
  if (n < 1 || n > static_cast<int>(_state.size())) return;
  _state.at(static_cast<std::size_t>(n - 1)) = '1';
  // A torn board takes no second tap; it is hidden the next time start runs.
  board.setEnabled(false);
  if (_model != nullptr && _model->states() != nullptr) {
    _model->states()->pushScreenState("deski", Value(_state), CageStates::SCREEN);
  }
}

void Screen_03_ZoomSerce::dispose() {
  for (const auto& board : _boards) {
    // The handler captures this, so it must not stay on a board that outlives the screen.
    if (board) board->onTapFunction = nullptr;
  }
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
