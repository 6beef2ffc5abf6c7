#pragma once
// Plays the game's effects, music and narration by sound name and group name, in 32 playback
// slots, with the catalogue's volumes, fades and loops. It answers the sound requests of the bus.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/control/sound/SoundGroup.h"
#include "game/control/sound/SoundTrack.h"
#include "game/events/GameSoundEvent.h"
#include "game/interfaces/ISoundController.h"
#include "runtime/core/Lifetime.h"

namespace umbrakor::game {

class SoundController : public ISoundController, public runtime::LifetimeOwner {
 public:
  static constexpr int TRACKS_LENGTH = 32;

  /// The mixer, the loader and the random source must outlive the controller.
  explicit SoundController(SoundTrack::Services services = {});
  ~SoundController() override;
  SoundController(const SoundController&) = delete;
  SoundController& operator=(const SoundController&) = delete;

  void registerLoadedSound(const std::string& /*name*/, const SoundPtr& /*sound*/) override {}
  void init(const pugi::xml_node& xml) override;
  std::shared_ptr<ISoundTrack> playSound(const std::string& soundName,
                                         const std::string& groupName = "default") override;
  bool stopSound(const std::string& soundName, const std::string& groupName = "default") override;
  void stopGroup(const std::vector<std::string>& groups) override;
  std::shared_ptr<ISoundTrack> loadSound(const std::string& /*name*/, bool /*autoplay*/ = false,
                                         const std::string& /*group*/ = "default") override {
    return nullptr;
  }
  void setGroupVolume(double volume, const std::vector<std::string>& groups) override;
  /// 1 for a group the catalogue lacks.
  [[nodiscard]] double getGroupVolume(const std::string& groupName) const override;
  [[nodiscard]] std::string toString() const override;

  [[nodiscard]] SoundGroup* getGroup(const std::string& name);
  [[nodiscard]] const SoundParamsVO* getGroupParams(const std::string& name);
  [[nodiscard]] const std::vector<std::shared_ptr<SoundTrack>>& tracks() const { return tracks_; }

 private:
  void onPlaySound(GameSoundEvent& event);
  void onStopSound(GameSoundEvent& event);
  void onStopGroup(GameSoundEvent& event);
  void onUnmuteGroup(GameSoundEvent& event);

  SoundTrack::Services services_;
  bool inited_ = false;
  std::vector<std::shared_ptr<SoundTrack>> tracks_;
  std::vector<std::unique_ptr<SoundGroup>> groups_;
};

}  // namespace umbrakor::game
