#pragma once
// A request to open a zoom of the current screen, or to leave the open one.

#include <string>

#include "game/events/ChangeScreenEvent.h"

namespace umbrakor::game {

class ZoomScreenEvent : public ChangeScreenEvent {
 public:
  static constexpr const char* SHOW_ZOOM_SCREEN = "showZoomScreen";
  static constexpr const char* HIDE_ZOOM_SCREEN = "hideZoomScreen";

  explicit ZoomScreenEvent(std::string type, int _zoomScreenID = -1, int _newScreenID = -1,
                           std::string _newDoorID = "")
      : ChangeScreenEvent(std::move(type), _newScreenID, std::move(_newDoorID)),
        zoomScreenID(_zoomScreenID) {}

  /// The zoom's number within its screen, from 1; -1 none.
  int zoomScreenID;
};

}  // namespace umbrakor::game
