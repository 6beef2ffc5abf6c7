#include "game/GameClasses.h"

#include "game/view/InteractionClasses.h"

namespace umbrakor::game {

void registerGameClasses() { InteractionClasses::registerAll(); }

}  // namespace umbrakor::game
