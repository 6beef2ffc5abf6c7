/*
 * Adds the later screens' classes to the class registry, some one by one and the painting
 * close-ups in a loop driven by `ObrazyParams`.
 */
#include "game/view/screens/LaterClasses.h"

#include <fmt/format.h>

#include "game/view/screens/ZnakDrogowySign.h"
#include "game/view/screens/screen_27/S27z01_Mechanizm.h"
#include "game/view/screens/screen_40/S40z01_Kolowrotek.h"
#include "game/view/screens/screen_65/ObrazZoom.h"
#include "game/view/screens/screen_65/ObrazyParams.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void LaterClasses::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<S27z01_Mechanizm>("S27z01_Mechanizm");
  // The registered name need not match the C++ class name; here it follows the screen's pattern.
  ClassRegistry::add<S40z01_Kolowrotek>("GameScreen_40_z01");
  ClassRegistry::add<ZnakDrogowySign<1>>("ZnakDrogowy_1");
  ClassRegistry::add<ZnakDrogowySign<2>>("ZnakDrogowy_2");
  ClassRegistry::add<ZnakDrogowySign<3>>("ZnakDrogowy_3");
  // Every painting close-up of screens 65 to 68 is the same class.
  for (std::size_t s = 0; s < ObrazyParams::COUNTS.size(); ++s) {
    // Close-ups count from 1 and are padded to two digits, so z = 3 ends in "_z03".
    for (std::size_t z = 1; z <= ObrazyParams::COUNTS.at(s); ++z) {
      ClassRegistry::add<ObrazZoom>(fmt::format(
          "GameScreen_{}_z{:02d}", ObrazyParams::FIRST_SCREEN + static_cast<int>(s), z));
    }
  }
}

}  // namespace umbrakor::game
