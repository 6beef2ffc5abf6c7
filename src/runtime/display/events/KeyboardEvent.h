#pragma once
// A hardware key pressed or released; always sent to the display root.

#include "runtime/display/events/Event.h"
#include "runtime/host/Host.h"

namespace umbrakor::runtime {

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, KeyCode key) : Event(std::move(type), true, true), key_(key) {}
  [[nodiscard]] KeyCode keyCode() const { return key_; }

 private:
  KeyCode key_;
};

}  // namespace umbrakor::runtime
