#pragma once
// A request to change screen: the target, its arrival door and a cutscene text to show.

#include <string>

#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class ChangeScreenEvent : public runtime::Event {
 public:
  static constexpr const char* CHANGE_SCREEN = "changeScreen";

  explicit ChangeScreenEvent(std::string type, int _newScreenID = -1, std::string _newDoorID = "",
                             std::string _cutsceneTextName = "")
      : Event(std::move(type)),
        newScreenID(_newScreenID),
        newDoorID(std::move(_newDoorID)),
        cutsceneTextName(std::move(_cutsceneTextName)) {}

  int newScreenID;
  std::string newDoorID;
  std::string cutsceneTextName;
};

}  // namespace umbrakor::game
