/*
 * Shares a fixed pool of playback slots among sounds asked for by name and group. init must come
 * first: it creates the slots, reads the groups and subscribes to the bus, whose handlers call the
 * same methods as direct callers. For each request the group builds fresh parameters, a slot is
 * chosen, and the track loads and plays by itself. A track that ends empties its own slot, which
 * is how slots return to the pool.
 */
#include "game/control/sound/SoundController.h"

#include <algorithm>

#include "game/control/sound/SoundParams.h"
#include "game/events/GameDispatcher.h"
#include "game/utils/Logger.h"

namespace umbrakor::game {

SoundController::SoundController(SoundTrack::Services services) : services_(std::move(services)) {}

SoundController::~SoundController() = default;

void SoundController::init(const pugi::xml_node& xml) {
  // A second call is ignored; it would append another set of slots and groups and subscribe again.
  if (inited_) return;
  inited_ = true;
  for (int i = 0; i < TRACKS_LENGTH; ++i) {
    tracks_.push_back(std::make_shared<SoundTrack>(i, services_));
  }
  for (const auto group : xml.children("group")) {
    auto vo = std::make_unique<SoundGroup>();
    vo->config(group);
    groups_.push_back(std::move(vo));
  }
  GameDispatcher::addListener(GameSoundEvent::PLAY_SOUND, this, &SoundController::onPlaySound);
  GameDispatcher::addListener(GameSoundEvent::STOP_SOUND, this, &SoundController::onStopSound);
  GameDispatcher::addListener(GameSoundEvent::MUTE_GROUP, this, &SoundController::onStopGroup);
  GameDispatcher::addListener(GameSoundEvent::UNMUTE_GROUP, this, &SoundController::onUnmuteGroup);
  GameDispatcher::addListener(GameSoundEvent::STOP_GROUP, this, &SoundController::onStopGroup);
}

SoundGroup* SoundController::getGroup(const std::string& name) {
  // With duplicate names the first group in the catalogue wins.
  for (const auto& group : groups_) {
    if (group->name == name) return group.get();
  }
  return nullptr;
}

const SoundParamsVO* SoundController::getGroupParams(const std::string& name) {
  const auto* group = getGroup(name);
  return group != nullptr ? &group->parameters : nullptr;
}

std::shared_ptr<ISoundTrack> SoundController::playSound(const std::string& soundName,
                                                        const std::string& groupName) {
  auto* group = getGroup(groupName);
  if (group == nullptr) return nullptr;
  auto params = group->getSoundParams(soundName);
  if (!params) {
    Logger::log("Nie ma dźwięku o nazwie '" + soundName + "' w grupie '" + groupName + "'.",
                Logger::ERROR);
    return nullptr;
  }
  std::shared_ptr<SoundTrack> chosen;
  for (const auto& track : tracks_) {
    if (track->group() == groupName) {
      // The name is set from init on, so a repeat that arrives while the first request is still
      // loading counts as an overlap too.
      if (track->name() == soundName) {
        // A sound that may not overlap itself keeps playing and the request is dropped.
        if (!track->parameters()->multi) return nullptr;
        if (chosen) break;
      }
      if (!group->parameters.multi) {
        // A track with tween set is passed over, because its fade-out may need the slot a while
        // longer; the new sound then starts in another slot. Without tween, stop() empties the
        // slot at once. If slot 0 is free and slot 3 plays for this group, slot 0 is taken and
        // slot 3 still gets stopped.
        if (!chosen && !track->parameters()->tween) chosen = track;
        track->stop();
      }
    } else if (!chosen && (track->state() == SoundParams::TRACK_STATE_EMPTY ||
                           track->state() == SoundParams::TRACK_STATE_REMOVING)) {
      chosen = track;
    }
  }
  // With no slot left the request is dropped; sounds of other groups are not cut short for it.
  if (!chosen) return nullptr;
  // init replaces only parameters, group and state, so whatever an earlier sound left behind has
  // to go first.
  chosen->dispose();
  chosen->init(params, groupName);
  chosen->play();
  return chosen;
}

bool SoundController::stopSound(const std::string& soundName, const std::string& groupName) {
  bool stopped = false;
  for (const auto& track : tracks_) {
    if (track->group() == groupName && track->name() == soundName) {
      track->stop();
      stopped = true;
    }
  }
  return stopped;
}

void SoundController::stopGroup(const std::vector<std::string>& groups) {
  for (const auto& track : tracks_) {
    // Only looping tracks stop here; a sound that plays once runs to its end. The checks also skip
    // empty slots, which have neither group nor parameters.
    if (!track->group() || !track->parameters() || track->parameters()->loops <= 0) continue;
    if (std::find(groups.begin(), groups.end(), *track->group()) != groups.end()) track->stop();
  }
}

void SoundController::setGroupVolume(double volume, const std::vector<std::string>& groups) {
  for (const auto& name : groups) {
    // Stored on the group, so that sounds requested later start at this volume as well.
    if (auto* group = getGroup(name)) group->parameters.volume = volume;
  }
  for (const auto& track : tracks_) {
    if (!track->group() || !track->parameters()) continue;
    if (std::find(groups.begin(), groups.end(), *track->group()) == groups.end()) continue;
    // Computed from the catalogue volume, not the current one, so repeated calls do not compound:
    // a sound with default 0.8 in a group set to 0.5 plays at 0.4.
    track->parameters()->volume = volume * track->parameters()->defaultVolume();
    track->updateVolume();
  }
}

double SoundController::getGroupVolume(const std::string& groupName) const {
  for (const auto& group : groups_) {
    if (group->name == groupName) return group->parameters.volume;
  }
  return 1;
}

std::string SoundController::toString() const {
  std::string text = "[ SOUND CONTROLLER ]\n\todgrywane: ";
  for (const auto& track : tracks_) {
    // A track that fades out still counts as playing; one that is loading is left out.
    if (track->state() == SoundParams::TRACK_STATE_PLAYING) {
      text += track->group().value_or("") + ":" + track->name().value_or("") + ", ";
    }
  }
  return text;
}

void SoundController::onPlaySound(GameSoundEvent& event) {
  playSound(event.name, event.group);
  event.receivedSoundID = 1;
}

void SoundController::onStopSound(GameSoundEvent& event) { stopSound(event.name, event.group); }

void SoundController::onStopGroup(GameSoundEvent& event) { stopGroup({event.group}); }

void SoundController::onUnmuteGroup(GameSoundEvent& /*event*/) {}

}  // namespace umbrakor::game
