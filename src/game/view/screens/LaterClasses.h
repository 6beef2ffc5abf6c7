#pragma once
// Registers the classes of the later screens, which the game carries though the demo's screen
// list does not lead to them.

namespace umbrakor::game {

class LaterClasses {
 public:
  static void registerAll();
};

}  // namespace umbrakor::game
