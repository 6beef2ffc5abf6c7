/*
 * Turns taps and hover into timeline jumps, with isUP_ holding the closed or open side and
 * isAnimating_ telling that a run is under way. A tap flips the side through setUp, then
 * dispatches the matching panel event and plays its sound. setUp disables the button and the
 * "animFinished" hook enables it again. Hover runs set the same flag but leave the button enabled.
 */
#include "game/view/vorgath/NotepadButton.h"

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/params/GameParams.h"

namespace umbrakor::game {

NotepadButton::NotepadButton(const runtime::ClipInit& init) : SimpleTouchButton(init) {
  setNeedsMinimumConfig(false);
  setModel(GameParams::model);
  const runtime::LifeToken life = lifeToken();
  onTapFunction = [this, life](CoreTapButton& /*button*/) {
    if (runtime::alive(life)) tapped();
  };
  addHook("animFinished", [this](const std::string&) { animFinished(); });
}

void NotepadButton::tapped() {
  if (isUP_) {
    setUp(false);
    GameEvent event(GameEvent::NOTE_SHOW_PANEL);
    GameDispatcher::dispatch(event);
    S::play("notatnik_pokaz");
  } else {
    setUp(true);
    GameEvent event(GameEvent::NOTE_HIDE_PANEL);
    GameDispatcher::dispatch(event);
    S::play("notatnik_schowaj");
  }
}

void NotepadButton::setUp(bool value) {
  // Setting the side it already has must not disable the button, since no run would start whose
  // end enables it again.
  if (value == isUP_) return;
  // Refused until the animation's end, whatever a hover marked before: one tap, one change.
  // Disabling first lets a hover under way end on the old state.
  setEnabled(false);
  isUP_ = value;
  moveToFrame(value ? "up" : "down", true);
  isAnimating_ = true;
}

void NotepadButton::animFinished() {
  setEnabled(true);
  isAnimating_ = false;
}

void NotepadButton::stop() {
  SimpleTouchButton::stop();
  isAnimating_ = false;
}

void NotepadButton::saveNote() {
  if (auto writing = childAs<runtime::MovieClip>("notatnik")) writing->gotoAndPlay("anim");
  if (GameParams::model != nullptr) S::play("notatnik_pisanie");
}

// A label the clip lacks gives false, so the hover run that depends on it does not start.
bool NotepadButton::onLabel(const char* label) const {
  const auto frame = frameOfLabel(label);
  return frame && *frame == currentFrame();
}

bool NotepadButton::onButtonOver(runtime::Event* event) {
  if (!SimpleTouchButton::onButtonOver(event)) return false;  // a disabled button ignores hover
  if (!isAnimating_) {
    if (isUP_ && currentFrame() == 1) {
      moveToFrame("over", true);
      isAnimating_ = true;
    } else if (!isUP_ && onLabel("stop")) {
      moveToFrame("down_over", true);
      isAnimating_ = true;
    }
    return true;
  }
  // Hover during a run cuts it short at the resting frame of the current side: frame "1" when up,
  // "stop" when down.
  moveToFrame(isUP_ ? "1" : "stop");
  isAnimating_ = false;
  return true;
}

bool NotepadButton::onButtonOut(runtime::Event* event) {
  if (!SimpleTouchButton::onButtonOut(event)) return false;
  if (!isAnimating_) {
    if (isUP_ && onLabel("over_stop")) {
      moveToFrame("out", true);
      isAnimating_ = true;
    } else if (!isUP_ && onLabel("down_over_stop")) {
      moveToFrame("down_out", true);
      isAnimating_ = true;
    }
    return true;
  }
  // Leaving halfway through the "over" run jumps straight to frame "1" instead of playing "out"
  // from the middle.
  moveToFrame(isUP_ ? "1" : "stop");
  isAnimating_ = false;
  return true;
}

}  // namespace umbrakor::game
