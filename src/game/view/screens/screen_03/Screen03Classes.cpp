/*
 * Adds one ClassRegistry entry for each symbol name of the hall and its close-ups, pairing the
 * name with the C++ class given as template argument. The names are plain strings, so the compiler
 * does not notice a misspelt one.
 */
#include "game/view/screens/screen_03/Screen03Classes.h"

#include "game/view/ScreenCore.h"
#include "game/view/screens/screen_03/Cage.h"
#include "game/view/screens/screen_03/S03.h"
#include "game/view/screens/screen_03/Screen_03_Studnia.h"
#include "game/view/screens/screen_03/Screen_03_ZoomSerce.h"
#include "game/view/screens/screen_03/SmallCage.h"
#include "game/view/screens/screen_03/Well.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void Screen03Classes::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<S03>("GameScreen_03");
  ClassRegistry::add<Screen_03_Studnia>("GameScreen_03_z01");
  ClassRegistry::add<Screen_03_ZoomSerce>("GameScreen_03_z02");
  // These two close-ups need no behaviour of their own and share the plain ScreenCore.
  ClassRegistry::add<ScreenCore>("GameScreen_03_z03");
  ClassRegistry::add<ScreenCore>("GameScreen_03_z04");
  ClassRegistry::add<Cage>("Cage");
  ClassRegistry::add<Well>("Well");
  ClassRegistry::add<SmallCage>("SmallCage");
}

}  // namespace umbrakor::game
