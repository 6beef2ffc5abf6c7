/*
 * Saves which sockets are filled when one is tapped, and closes the close-up once both are. A
 * socket counts as filled when its clip state is no longer enabled, so the text is rebuilt from
 * the two buttons instead of being kept in a field.
 */
#include "game/view/screens/screen_02/S02_Czaszki.h"

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/screen_02/ChapelStates.h"

namespace umbrakor::game {

S02_Czaszki::S02_Czaszki() {
  _oko1 = childAs<CoreTapButton>("oko_1");
  _oko2 = childAs<CoreTapButton>("oko_2");
}

S02_Czaszki::S02_Czaszki(const runtime::ClipInit& init) : ScreenCore(init) {
  _oko1 = childAs<CoreTapButton>("oko_1");
  _oko2 = childAs<CoreTapButton>("oko_2");
}

void S02_Czaszki::start() {
  ScreenCore::start();
  for (const auto& eye : {_oko1, _oko2}) {
    if (eye) eye->onTapFunction = [this](CoreTapButton& /*eye*/) { eyeTapped(); };
  }
}

void S02_Czaszki::eyeTapped() {
  if (_model == nullptr || _model->states() == nullptr) return;
  if (!_oko1 || !_oko2 || !_oko1->hasClipState() || !_oko2->hasClipState()) return;
  std::string text;
  // The first eye alone gives "10", the second alone "01"; SkullsInteractive::jawsFrame() reads
  // the same order.
  text += !_oko1->clipState().enabled ? '1' : '0';
  text += !_oko2->clipState().enabled ? '1' : '0';
  if (text == "11") {
    text = ChapelStates::FINISHED;
    if (auto* dialogs = _model->dialogController()) {
      // The close-up is hidden by the comment's callback, which captures nothing and so does not
      // depend on this screen.
      dialogs->showComment(std::string("zoom_oko_wlozone"), false, [] {
        ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
        GameDispatcher::dispatch(event);
      });
    }
  }
  _model->states()->pushScreenState("oczy", Value(text), ChapelStates::SCREEN);
  S::play("02_wkladanie_oczu_do_czaszek", "1");
}

void S02_Czaszki::dispose() {
  // The handlers capture this, so they are cleared before the teardown.
  if (_oko1) _oko1->onTapFunction = nullptr;
  if (_oko2) _oko2->onTapFunction = nullptr;
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
