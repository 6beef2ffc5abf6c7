#pragma once
// A configurable clip asks the clip registry for something: its full configuration, or that its
// state record be stored for the screen on display. It never bubbles.

#include <string>

#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class IClipBox;

class ClipEvent : public runtime::Event {
 public:
  static constexpr const char* CLIP_NEEDS_CONFIG = "clipNeedsConfig";
  static constexpr const char* SAVE_STATE = "saveState";

  explicit ClipEvent(IClipBox* _clip, std::string type = CLIP_NEEDS_CONFIG)
      : Event(std::move(type)), clip(_clip) {}

  /// The clip that sent the event; it outlives the dispatch.
  IClipBox* clip;
};

}  // namespace umbrakor::game
