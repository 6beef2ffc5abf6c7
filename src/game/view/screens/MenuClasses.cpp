/*
 * Fills the class registry with the menu's classes under their names, so that symbols bearing
 * those names can be built as the game's own classes. The strings are the link to the symbols:
 * renaming a class in C++ alone is harmless, while changing its string breaks the match.
 */
#include "game/view/screens/MenuClasses.h"

#include "game/view/screens/options/Options.h"
#include "game/view/screens/options/OptionsClip.h"
#include "game/view/screens/options/Slider.h"
#include "game/view/screens/screen_00/MenuButton.h"
#include "game/view/screens/screen_00/MenuTitle.h"
#include "game/view/screens/screen_00/S00.h"
#include "game/view/screens/screen_00/StartButton.h"
#include "game/view/screens/screen_00/credits/Credits.h"
#include "game/view/screens/screen_04/S04_Demo.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void MenuClasses::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<S00>("S00");
  ClassRegistry::add<MenuTitle>("MenuTitle");
  ClassRegistry::add<MenuButton>("MenuButton");
  ClassRegistry::add<StartButton>("StartButton");
  ClassRegistry::add<Options>("Options");
  ClassRegistry::add<OptionsClip>("OptionsClip");
  ClassRegistry::add<Slider>("Slider");
  ClassRegistry::add<Credits>("Credits");
  ClassRegistry::add<S04_Demo>("S04_Demo");
}

}  // namespace umbrakor::game
