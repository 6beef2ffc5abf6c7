#include "game/view/screens/ZnakDrogowy.h"

#include "game/interaction/IStateController.h"
#include "game/interfaces/IGameCenterController.h"
#include "game/params/AchievementMap.h"
#include "game/view/screens/LaterStates.h"

namespace umbrakor::game {

void ZnakDrogowy::start() {
  ScreenCore::start();
  // Counted once the sign is in view, not while the change still covers it.
  _onStart = [this] { saveAch(); };
}

void ZnakDrogowy::saveAch() {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return;
  const auto seen = LaterStates::signSeen(states->getConditionValue(CONDITION), _znakID);
  if (!seen) return;
  states->conditionMet(CONDITION, Value(*seen));
  if (*seen != "111") return;
  if (auto* achievements = _model->gameCenterController()) {
    achievements->saveAchievement(AchievementMap::ACH_32_JOURNEYMAN);
  }
}

}  // namespace umbrakor::game
