#include "game/view/screens/LaterClasses.h"

#include "game/view/screens/ZnakDrogowySign.h"
#include "game/view/screens/screen_40/S40z01_Kolowrotek.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void LaterClasses::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<S40z01_Kolowrotek>("GameScreen_40_z01");
  ClassRegistry::add<ZnakDrogowySign<1>>("ZnakDrogowy_1");
  ClassRegistry::add<ZnakDrogowySign<2>>("ZnakDrogowy_2");
  ClassRegistry::add<ZnakDrogowySign<3>>("ZnakDrogowy_3");
}

}  // namespace umbrakor::game
