#pragma once
// Binds the classes of the menu, its options and credits close-ups and the demo's closing screen
// to their symbols' class names.

namespace umbrakor::game {

class MenuClasses {
 public:
  static void registerAll();
};

}  // namespace umbrakor::game
