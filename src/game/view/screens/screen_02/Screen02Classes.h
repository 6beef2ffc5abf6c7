#pragma once
// Binds the chapel's screen, its close-ups and their pieces to their symbols' class names.

namespace umbrakor::game {

struct Screen02Classes {
  static void registerAll();
};

}  // namespace umbrakor::game
