/*
 * Keeps achievements as records in the model's save store, which is looked up afresh on each call;
 * saving, asking and clearing all answer false while the model or its store is absent.
 */
#include "game/control/AppleGameController.h"

#include "game/interaction/IStateController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"

namespace umbrakor::game {

IStateController* AppleGameController::states() {
  return GameParams::model != nullptr ? GameParams::model->states() : nullptr;
}

// True means newly recorded; a repeated save answers false and writes nothing.
bool AppleGameController::saveAchievement(const std::string& name) {
  auto* store = states();
  if (store == nullptr || store->wasAchievementSaved(name)) return false;
  store->setAchievement(name);
  return true;
}

bool AppleGameController::wasAchievementSaved(const std::string& name) const {
  const auto* store = states();
  return store != nullptr && store->wasAchievementSaved(name);
}

bool AppleGameController::clearAchievement(const std::string& name) {
  auto* store = states();
  if (store == nullptr || !store->wasAchievementSaved(name)) return false;
  store->clearAchievement(name);
  return true;
}

}  // namespace umbrakor::game
