#pragma once
// A door was chosen; the type is always "doorSelected".

#include <string>

#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class DoorButtonEvent : public runtime::Event {
 public:
  static constexpr const char* DOOR_SELECTED = "doorSelected";

  explicit DoorButtonEvent(std::string _doorID, bool bubbles = false, bool cancelable = false)
      : Event(DOOR_SELECTED, bubbles, cancelable), doorID(std::move(_doorID)) {}

  std::string doorID;
};

}  // namespace umbrakor::game
