#pragma once
// The game's state with its previous value, and the two states of the vignette frame.

namespace umbrakor::game {

class GameStates {
 public:
  static constexpr int PREINIT = 0;
  static constexpr int INTRO = 1;
  static constexpr int MENU = 2;
  static constexpr int SCREEN = 3;
  static constexpr int CUTSCENE = 4;
  static constexpr int OPTIONS = 5;
  static constexpr int CREDITS = 6;
  static constexpr int INDEX = 7;
  static constexpr int ZOOM_SCREEN = 8;
  static constexpr int NOTEPAD = 10;
  static constexpr int WINIETA_STATE_NORMAL = 0;
  static constexpr int WINIETA_STATE_WIDE = 1;

  [[nodiscard]] static int state() { return state_; }
  /// Keeps the old value as the previous one; nothing else happens.
  static void setState(int value) {
    prev_ = state_;
    state_ = value;
  }
  [[nodiscard]] static int prev() { return prev_; }
  static void resetForTests() {
    state_ = PREINIT;
    prev_ = -1;
  }

 private:
  static inline int state_ = PREINIT;
  static inline int prev_ = -1;
};

}  // namespace umbrakor::game
