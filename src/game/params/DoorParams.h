#pragma once
// Door states and the frame names of the door icon.

namespace umbrakor::game {

struct DoorParams {
  static constexpr const char* STATE_OPENED = "";
  static constexpr const char* STATE_LOCKED = "locked";
  static constexpr const char* FRAME_LEFT = "left";
  static constexpr const char* FRAME_UP = "up";
  static constexpr const char* FRAME_RIGHT = "right";
  static constexpr const char* FRAME_DOWN = "down";
  static constexpr const char* FRAME_DOOR = "door";
};

}  // namespace umbrakor::game
