#pragma once
// An inventory event: an item found, used, removed, or the selection put away.

#include <string>

#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class StockElementEvent : public runtime::Event {
 public:
  static constexpr const char* ELEMENT_FOUND = "elementFound";
  static constexpr const char* ELEMENT_USED = "elementUsed";
  static constexpr const char* REMOVE_FROM_STOCK = "removeFromStock";
  static constexpr const char* HIDE_ELEMENT = "hideElement";

  explicit StockElementEvent(std::string type, int _elementID = -1, std::string _elementOrder = "",
                             std::string _commentComplete = "", bool _autoHide = false,
                             int _elementState = 1)
      : Event(std::move(type)),
        elementID(_elementID),
        elementOrder(std::move(_elementOrder)),
        onCommentComplete(std::move(_commentComplete)),
        autoHide(_autoHide),
        elementState(_elementState) {}

  int elementID;
  std::string elementOrder;
  /// Any text but "" asks to leave the zoom after the finding comment.
  std::string onCommentComplete;
  bool autoHide;
  int elementState;
};

}  // namespace umbrakor::game
