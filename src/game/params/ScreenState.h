#pragma once
// Names of a screen's life states, and the values a screen stores for its puzzles and clips.

namespace umbrakor::game {

struct ScreenState {
  static constexpr const char* PREINIT = "ScreenState.PREINIT";
  static constexpr const char* INIT = "ScreenState.INIT";
  static constexpr const char* READY = "ScreenState.INIT";
  static constexpr const char* ACTIVE = "ScreenState.ACTIVE";
  static constexpr const char* FROZEN = "ScreenState.FROZEN";
  static constexpr const char* NULL_STATE = "ScreenState.NULL";
  static constexpr const char* START = "";
  static constexpr const char* GAME = "game";
  static constexpr const char* FINISHED = "finished";
};

}  // namespace umbrakor::game
