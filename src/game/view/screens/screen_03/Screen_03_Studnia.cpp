/*
 * Shows the well at its saved level and settles whether its mouth still takes taps. The
 * constructors find the water and the mouth through setUp; start reads the level the hall saved
 * under its own screen number and moves the water to the matching label.
 */
#include "game/view/screens/screen_03/Screen_03_Studnia.h"

#include "game/interaction/IClipController.h"
#include "game/interaction/IStateController.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/screen_03/CageStates.h"

namespace umbrakor::game {

Screen_03_Studnia::Screen_03_Studnia() { setUp(); }

Screen_03_Studnia::Screen_03_Studnia(const runtime::ClipInit& init) : ScreenCore(init) { setUp(); }

void Screen_03_Studnia::setUp() {
  stop();
  _woda = childAs<runtime::MovieClip>("woda");
  if (_woda) _woda->stop();
  _studnia = childAs<CoreTapButton>("studnia");
}

// The base start is left out on purpose: the close-up has no plane layers.
void Screen_03_Studnia::start() {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  const int level =
      states != nullptr
          ? CageStates::readLevel(states->getScreenState("studnia", CageStates::SCREEN))
          : 0;
  // readLevel gives 0 to 4, so the label is one of "state_0" to "state_4".
  if (_woda) _woda->gotoAndStop("state_" + std::to_string(level));
  std::shared_ptr<runtime::DisplayObject> eye;
  if (_model != nullptr && _model->clipController() != nullptr) {
    eye =
        std::dynamic_pointer_cast<runtime::DisplayObject>(_model->clipController()->getClip("oko"));
  }
  if (!eye) eye = child("oko");
  if (!_studnia) return;
  // With no eye to be found the mouth goes too, whatever the level.
  if (eye && level < CageStates::TOP_LEVEL) {
    _studnia->setEnabled(true);
    _studnia->setActive(true);
    return;
  }
  // The well is full: its mouth gives way so that taps reach the eye.
  _studnia->setEnabled(false);
  _studnia->setActive(false);
  _studnia->dispose();
  _studnia->setVisible(false);
  // The parent is asked through _studnia, so the reset has to come last; a later start then
  // returns at the null check above.
  if (auto* parent = _studnia->parent()) parent->removeChild(*_studnia);
  _studnia.reset();
}

}  // namespace umbrakor::game
