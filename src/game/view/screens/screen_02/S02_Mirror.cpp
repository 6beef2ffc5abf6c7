/*
 * Lets the player fill the four places of the mirror frame and saves the progress under "lustro",
 * the text Angel hands to its first mirror. The places themselves carry the progress: setPart()
 * disables a filled one, and the saved flags are rebuilt from which places are disabled. start()
 * runs the same step for places filled on an earlier visit.
 */
#include "game/view/screens/screen_02/S02_Mirror.h"

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/screen_02/ChapelStates.h"

namespace umbrakor::game {

S02_Mirror::S02_Mirror() { setUp(); }

S02_Mirror::S02_Mirror(const runtime::ClipInit& init) : ScreenCore(init) { setUp(); }

void S02_Mirror::setUp() {
  for (int k = 1; k <= PARTS; ++k) {
    auto part = childAs<CoreTapButton>("part_" + std::to_string(k));
    if (!part) continue;
    part->setId(k);
    part->stop();
    // Ids count from 1 and slots from 0. A missing place leaves a null slot, which is saved as
    // '0'.
    _parts.at(static_cast<std::size_t>(k - 1)) = part;
  }
}

void S02_Mirror::setPart(CoreTapButton& part) {
  part.setEnabled(false);
  part.gotoAndStop(2);
}

void S02_Mirror::start() {
  // No plans clip: the close-up is drawn whole.
  if (_model == nullptr || _model->states() == nullptr) return;
  _state =
      ChapelStates::sanitized(_model->states()->getScreenState("lustro", ChapelStates::SCREEN),
                              [](const std::string& t) { return ChapelStates::isFlags(t, PARTS); });
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    const auto& part = _parts.at(i);
    if (!part) continue;
    part->onTapFunction = [this](CoreTapButton& p) { partTapped(p); };
    // The index is in range: after sanitized() a text that is neither empty nor "finished" has
    // exactly PARTS flags.
    if (_state == ChapelStates::FINISHED || (!_state.empty() && _state.at(i) == '1'))
      setPart(*part);
  }
}

void S02_Mirror::partTapped(CoreTapButton& part) {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return;
  auto* dialogs = _model->dialogController();
  const int selected = states->stockSelectedID();
  if (selected != StockMap::MIRROR) {
    if (dialogs == nullptr) return;
    // For -1 the comment depends on whether any progress is saved yet; another wrong item gets the
    // same answer either way.
    if (selected == -1) {
      dialogs->showComment(std::string(_state.empty() ? "lustro_puste" : "lustro_brakuje"));
    } else {
      dialogs->showComment(std::string("niePasuje"), true);
    }
    return;
  }
  // Must come before the rebuild below, which reads enabled(). Places can be filled in any order:
  // starting with the third gives "0010".
  setPart(part);
  _state.clear();
  for (const auto& p : _parts) _state += (p && !p->enabled()) ? '1' : '0';
  if (_state == "1111") {
    _state = ChapelStates::FINISHED;
    if (dialogs != nullptr) {
      dialogs->showComment(std::string("lustro_ulozone"), false, [] {
        ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
        GameDispatcher::dispatch(event);
      });
    }
  }
  // The new progress is stored before the piece is reported as used, so handlers of that event
  // already find it.
  states->pushScreenState("lustro", Value(_state), ChapelStates::SCREEN);
  StockElementEvent used(StockElementEvent::ELEMENT_USED, StockMap::MIRROR);
  GameDispatcher::dispatch(used);
  S::play("02_wkladanie_kawalkow_lustra", "1");
}

void S02_Mirror::dispose() {
  for (const auto& part : _parts) {
    if (part) part->dispose();
  }
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
