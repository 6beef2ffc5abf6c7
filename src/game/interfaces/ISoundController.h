#pragma once
// Sound playback by sound name and group name.

#include <memory>
#include <string>
#include <vector>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/ISoundTrack.h"

namespace umbrakor::game {

class ISoundController {
 public:
  virtual ~ISoundController() = default;
  virtual void registerLoadedSound(const std::string& name, const SoundPtr& sound) = 0;
  /// Reads the catalogue once and starts answering the bus's sound requests.
  virtual void init(const pugi::xml_node& xml) = 0;
  /// The track that plays it, or null.
  virtual std::shared_ptr<ISoundTrack> playSound(const std::string& soundName,
                                                 const std::string& groupName = "default") = 0;
  /// True when a track was stopped.
  virtual bool stopSound(const std::string& soundName,
                         const std::string& groupName = "default") = 0;
  /// Stops the looping tracks of the groups.
  virtual void stopGroup(const std::vector<std::string>& groups) = 0;
  virtual std::shared_ptr<ISoundTrack> loadSound(const std::string& name, bool autoplay = false,
                                                 const std::string& group = "default") = 0;
  virtual void setGroupVolume(double volume, const std::vector<std::string>& groups) = 0;
  [[nodiscard]] virtual double getGroupVolume(const std::string& groupName) const = 0;
  [[nodiscard]] virtual std::string toString() const = 0;
};

}  // namespace umbrakor::game
