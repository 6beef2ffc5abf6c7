/*
 * Forwards both calls to the sound controller of GameParams::model, which is looked up afresh on
 * each call, so one that is set later is picked up. Without a model or controller the request is
 * dropped.
 */
#include "game/S.h"

#include "game/interfaces/IModel.h"
#include "game/interfaces/ISoundController.h"
#include "game/params/GameParams.h"

namespace umbrakor::game {

namespace {

ISoundController* controller() {
  return GameParams::model != nullptr ? GameParams::model->soundController() : nullptr;
}

}  // namespace

void S::play(const std::string& soundName, const std::string& soundGroup) {
  if (auto* sounds = controller()) sounds->playSound(soundName, soundGroup);
}

void S::stop(const std::string& soundName, const std::string& soundGroup) {
  if (auto* sounds = controller()) sounds->stopSound(soundName, soundGroup);
}

}  // namespace umbrakor::game
