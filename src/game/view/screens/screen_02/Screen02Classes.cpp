/*
 * Ties the class names carried by the chapel's symbols to the C++ classes that run them. Lookups
 * by type elsewhere, such as childAs<Wing>() in Angel, count on the pieces being built as these
 * classes, so registration has to come before the screen is built.
 */
#include "game/view/screens/screen_02/Screen02Classes.h"

#include "game/view/ScreenCore.h"
#include "game/view/screens/screen_02/Angel.h"
#include "game/view/screens/screen_02/Mirror.h"
#include "game/view/screens/screen_02/PassThroughClip.h"
#include "game/view/screens/screen_02/PuzzleDoor.h"
#include "game/view/screens/screen_02/S02_Czaszki.h"
#include "game/view/screens/screen_02/S02_Mirror.h"
#include "game/view/screens/screen_02/S02z01_Puzzle.h"
#include "game/view/screens/screen_02/SkullsInteractive.h"
#include "game/view/screens/screen_02/Wing.h"
#include "game/view/screens/screen_02/candles/Candles.h"
#include "game/view/screens/screen_02/candles/S02z02_Candles.h"
#include "game/view/screens/screen_02/candles/Stick.h"
#include "game/view/screens/screen_02/puzzle/Racks.h"
#include "game/view/screens/screen_02/puzzle/RacksGroup.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void Screen02Classes::registerAll() {
  using runtime::ClassRegistry;
  // The main screen and the close-ups z05 and z06 use the plain ScreenCore; the other close-ups
  // have classes of their own.
  ClassRegistry::add<ScreenCore>("GameScreen_02");
  ClassRegistry::add<S02z01_Puzzle>("GameScreen_02_z01");
  ClassRegistry::add<S02z02_Candles>("GameScreen_02_z02");
  ClassRegistry::add<S02_Czaszki>("GameScreen_02_z03");
  ClassRegistry::add<S02_Mirror>("GameScreen_02_z04");
  ClassRegistry::add<ScreenCore>("GameScreen_02_z05");
  ClassRegistry::add<ScreenCore>("GameScreen_02_z06");
  // The strings are what the symbols are matched by: renaming a C++ class leaves its string as it
  // is, and a changed string no longer matches its symbol.
  ClassRegistry::add<Racks>("Racks");
  ClassRegistry::add<RacksGroup>("RacksGroup");
  ClassRegistry::add<Stick>("Stick");
  ClassRegistry::add<Candles>("Candles");
  ClassRegistry::add<SkullsInteractive>("SkullsInteractive");
  ClassRegistry::add<PuzzleDoor>("PuzzleDoor");
  ClassRegistry::add<PassThroughClip>("PassThroughClip");
  ClassRegistry::add<Angel>("Angel");
  ClassRegistry::add<Wing>("Wing");
  ClassRegistry::add<Mirror>("Mirror");
}

}  // namespace umbrakor::game
