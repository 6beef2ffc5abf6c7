/*
 * Lets requests that need no fields of their own share one event class: the type text says what is
 * asked, and the optional record carries the details. ClipBox, for example, sends NOTE_SAVE with
 * the note's name when a note action runs.
 */
#pragma once
// The general event of the game: a type text and free-form parameters. The type constants name
// every request that travels on the bus, and a few that components send on themselves.

#include <optional>
#include <string>

#include "game/interfaces/Value.h"
#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class GameEvent : public runtime::Event {
 public:
  static constexpr const char* CUTSCENE_READY = "csReady";
  static constexpr const char* CUTSCENE_WAITING_FOR_GC = "csWaitingGC";
  static constexpr const char* CUTSCENE_HIDDEN = "csHidden";
  static constexpr const char* STEP_PREV = "stepPrev";
  static constexpr const char* STEP_NEXT = "stepNext";
  static constexpr const char* BLOCK_NAVIGATION = "blockNavigation";
  static constexpr const char* UNBLOCK_NAVIGATION = "unblockNavigation";
  static constexpr const char* UPDATE_NAVIGATION_STATE = "updateNavState";
  static constexpr const char* SCALE_MODE_CHANGED = "scaleModeChanged";
  static constexpr const char* INTRO_READY = "introReady";
  static constexpr const char* INTRO_STOPPED = "introStop";
  static constexpr const char* INTRO_FINISHED = "introFinished";
  static constexpr const char* SHOW_CREDITS = "showCredits";
  static constexpr const char* SHOW_OPTIONS = "showOptions";
  static constexpr const char* SHOW_INDEX = "showIndex";
  static constexpr const char* INDEX_HIDDEN = "indexHidden";
  static constexpr const char* INDEX_VISIBLE = "indexVisible";
  static constexpr const char* NEW_INDEX_SELECTED = "newIndexSelected";
  static constexpr const char* LANGUAGE_CHANGED = "langChanged";
  // The text is the event type, not the constant's name: code that compares with a literal has to
  // use "fps" here.
  static constexpr const char* FPS_CHANGED = "fps";
  static constexpr const char* INIT_LECTOR = "initLector";
  static constexpr const char* PLAY_LECTOR = "playLector";
  // ClipBox sends it with one parameter, `noteName`, and only for a note that is not saved yet.
  static constexpr const char* NOTE_SAVE = "noteSave";
  static constexpr const char* NOTE_SHOW_PANEL = "noteShowPanel";
  static constexpr const char* NOTE_HIDE_PANEL = "noteHidePanel";
  static constexpr const char* SHOW_POPUP = "showPopup";
  static constexpr const char* SCREEN_EVENT = "screenEvent";
  static constexpr const char* GAME_FINISHED = "gameFinished";
  static constexpr const char* RATE_GAME = "rateGame";

  // Does not bubble unless asked to, unlike GameButtonEvent.
  explicit GameEvent(std::string type, std::optional<Record> _params = std::nullopt,
                     bool bubbles = false)
      : Event(std::move(type), bubbles), params(std::move(_params)) {}

  // Empty when the sender gave no record, which differs from a record without entries; test it
  // before reading.
  std::optional<Record> params;
};

}  // namespace umbrakor::game
