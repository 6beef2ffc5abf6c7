#pragma once
// Binds the engine's clip classes to the class names that movies give their symbols, so a symbol
// of class "DoorButton" (or "VorgathDoorSymbol", the drawn door icon) becomes one.

namespace umbrakor::game {

class InteractionClasses {
 public:
  /// Registers every class with the current runtime scope's class registry.
  static void registerAll();
};

}  // namespace umbrakor::game
