/*
 * Registers classes by calling six groups in sequence and then adding ExternalClip to the registry
 * under its own name. The application's constructor runs it before it creates the application
 * object, so the names are known before any screen is made.
 */
#include "game/GameClasses.h"

#include "game/view/ExternalClip.h"
#include "game/view/InteractionClasses.h"
#include "game/view/screens/LaterClasses.h"
#include "game/view/screens/MenuClasses.h"
#include "game/view/screens/screen_01/Screen01Classes.h"
#include "game/view/screens/screen_02/Screen02Classes.h"
#include "game/view/screens/screen_03/Screen03Classes.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void registerGameClasses() {
  InteractionClasses::registerAll();
  MenuClasses::registerAll();
  Screen01Classes::registerAll();
  Screen02Classes::registerAll();
  Screen03Classes::registerAll();
  LaterClasses::registerAll();
  runtime::ClassRegistry::add<ExternalClip>("ExternalClip");
}

}  // namespace umbrakor::game
