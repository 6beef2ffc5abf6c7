/*
 * Picks the start button's caption when it joins the stage and turns a tap into a sound and a
 * request to change the screen.
 */
#include "game/view/screens/screen_00/StartButton.h"

#include "game/events/ChangeScreenEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"

namespace umbrakor::game {

StartButton::StartButton() { construct(); }

StartButton::StartButton(const runtime::ClipInit& init) : MenuButton(init) { construct(); }

void StartButton::construct() {
  setActive(true);
  sound("default", SOUND);
}

void StartButton::onAddedToStage() {
  MenuButton::onAddedToStage();
  auto caption = target().childAs<runtime::MovieClip>("start_clip");
  if (!caption) return;
  // The clip's own model comes first, the global one is the fallback; with neither, the caption
  // keeps its frame. A start record with screenID 0 leaves it too, while screenID 1 moves it to
  // frame 2.
  const IModel* m = model() != nullptr ? model() : GameParams::model;
  if (m == nullptr || m->states() == nullptr) return;
  if (m->states()->getStartScreenParams().screenID != 0) caption->gotoAndStop(2);
}

bool StartButton::onTap(runtime::Event& event) {
  // Holds the button until the method returns, since a listener of the dispatched event may take
  // the menu down.
  auto hold = shared();
  playSound();
  const bool taken = MenuButton::onTap(event);
  // Sent even when the tap was refused: the menu never leaves the player without a way on.
  ChangeScreenEvent change(ChangeScreenEvent::CHANGE_SCREEN);
  GameDispatcher::dispatch(change);
  return taken;
}

}  // namespace umbrakor::game
