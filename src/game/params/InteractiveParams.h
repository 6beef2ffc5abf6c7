#pragma once
// Names of the pointer notifications every interactive part listens for, switched as a whole
// between mouse and touch, and the names of the custom cursor's looks.

#include <string>

namespace umbrakor::game {

class InteractiveParams {
 public:
  static constexpr const char* CURSOR_UP = "up";
  static constexpr const char* CURSOR_DOWN = "down";
  static constexpr const char* CURSOR_OVER = "over";
  static constexpr const char* CURSOR_DIALOG_NEXT = "dialog";
  static constexpr const char* CURSOR_DOOR = "door";
  static constexpr const char* CURSOR_WAIT = "wait";
  static constexpr const char* CURSOR_LOOK_INSIDE = "see";
  static constexpr const char* CURSOR_NULL = "";

  static inline std::string TAP = "click";
  static inline std::string DOWN = "mouseDown";
  static inline std::string UP = "mouseUp";
  static inline std::string ROLL_OUT = "rollOut";
  static inline std::string MOVE = "mouseMove";
  static inline std::string OVER = "mouseOver";
  static inline std::string OUT = "mouseOut";

  [[nodiscard]] static bool touchEnabled() { return touchEnabled_; }
  /// Puts the touch or the mouse names into the seven members.
  static void setTouchEnabled(bool enabled);

 private:
  static inline bool touchEnabled_ = false;
};

}  // namespace umbrakor::game
