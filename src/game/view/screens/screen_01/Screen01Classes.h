#pragma once
// Binds the cell's screen, its mechanism box and their pieces to their symbols' class names.

namespace umbrakor::game {

struct Screen01Classes {
  static void registerAll();
};

}  // namespace umbrakor::game
