/*
 * Carries a sound name and a group to whoever plays sounds, and brings an answer back to the
 * sender in the event itself.
 */
#pragma once
// A request to the sound controller; a listener that handles it writes 1 into `receivedSoundID`.

#include <string>

#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class GameSoundEvent : public runtime::Event {
 public:
  static constexpr const char* PLAY_SOUND = "GSE.playSound";
  static constexpr const char* STOP_SOUND = "GSE.stopSound";
  static constexpr const char* MUTE_GROUP = "GSE.muteGroup";
  static constexpr const char* UNMUTE_GROUP = "GSE.unmuteGroup";
  static constexpr const char* STOP_GROUP = "GSE.stopGroup";

  explicit GameSoundEvent(std::string type, std::string _name = "", std::string _group = "default",
                          bool bubbles = false)
      : Event(std::move(type), bubbles), name(std::move(_name)), group(std::move(_group)) {}

  std::string name;
  std::string group;
  // Stays 0 when no listener handled the request. As the bus delivers synchronously, the sender
  // can read it right after the dispatch.
  int receivedSoundID = 0;
};

}  // namespace umbrakor::game
