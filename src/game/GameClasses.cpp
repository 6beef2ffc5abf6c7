#include "game/GameClasses.h"

#include "game/view/InteractionClasses.h"
#include "game/view/screens/MenuClasses.h"
#include "game/view/screens/screen_01/Screen01Classes.h"

namespace umbrakor::game {

void registerGameClasses() {
  InteractionClasses::registerAll();
  MenuClasses::registerAll();
  Screen01Classes::registerAll();
}

}  // namespace umbrakor::game
