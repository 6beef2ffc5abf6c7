#pragma once
// Binds the cage hall's screen, its close-ups and their pieces to their symbols' class names.

namespace umbrakor::game {

struct Screen03Classes {
  static void registerAll();
};

}  // namespace umbrakor::game
