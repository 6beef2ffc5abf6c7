#pragma once
// A tap button announces itself before it acts; the event bubbles up the display tree.

#include <string>

#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class CoreTapButton;

class GameButtonEvent : public runtime::Event {
 public:
  static constexpr const char* BUTTON_CLICKED = "GameButtonEvent.BUTTON_CLICKED";

  explicit GameButtonEvent(CoreTapButton* btn, std::string type = BUTTON_CLICKED,
                           bool bubbles = true)
      : Event(std::move(type), bubbles), button(btn) {}

  /// The button tapped; it outlives the dispatch that carries it.
  CoreTapButton* button;
};

}  // namespace umbrakor::game
