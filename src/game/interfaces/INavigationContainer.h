#pragma once
// The navigation layer: the bag, the notepad button and the close-zoom arrow.

namespace umbrakor::game {

class INavigationContainer {
 public:
  virtual ~INavigationContainer() = default;
  virtual void hideNavigation() = 0;
  virtual void showNavigation() = 0;
  /// Alpha 0 also disables the buttons; any other value enables them.
  virtual void setNavigationTransparency(double alpha, bool animation = true, bool all = false) = 0;
};

}  // namespace umbrakor::game
