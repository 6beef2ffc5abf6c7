/*
 * Ties twelve class names to the C++ types built for them, and has to run before clips with these
 * names are created. The strings must match the names in the drawings, which can differ from the
 * type: Screen_01 goes by "GameScreen_01".
 */
#include "game/view/screens/screen_01/Screen01Classes.h"

#include "game/view/screens/screen_01/BedButton.h"
#include "game/view/screens/screen_01/Crow.h"
#include "game/view/screens/screen_01/PuzzleButton.h"
#include "game/view/screens/screen_01/S01z03_Puzzle.h"
#include "game/view/screens/screen_01/Screen_01.h"
#include "game/view/screens/screen_01/SkeletonButton.h"
#include "game/view/screens/screen_01/box/Cover.h"
#include "game/view/screens/screen_01/box/Pokrywa.h"
#include "game/view/screens/screen_01/box/Screw.h"
#include "game/view/screens/screen_01/puzzle/GearsGame.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void Screen01Classes::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<Screen_01>("GameScreen_01");
  ClassRegistry::add<S01z03_Puzzle>("GameScreen_01_z03");
  ClassRegistry::add<BedButton>("BedButton");
  ClassRegistry::add<SkeletonButton>("SkeletonButton");
  ClassRegistry::add<Crow>("Crow");
  ClassRegistry::add<PuzzleButton>("PuzzleButton");
  // S01z03_Puzzle asks for its child as a Pokrywa and works without a cover when it gets none, so
  // a lost binding would show up only as missing behaviour.
  ClassRegistry::add<Pokrywa>("Pokrywa");
  ClassRegistry::add<Screw>("Screw");
  ClassRegistry::add<Cover>("Cover");
  ClassRegistry::add<GearsGame>("GearsGame");
  ClassRegistry::add<Gear>("Gear");
  ClassRegistry::add<Pin>("Pin");
}

}  // namespace umbrakor::game
