#pragma once
// The store link of the demo's closing screen: its caption shows the label of the store it
// leads to, and a tap opens the full game's store page.

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class DemoShopBTN : public CoreTapButton {
 public:
  DemoShopBTN();
  explicit DemoShopBTN(const runtime::ClipInit& init);

 protected:
  void redirectToShop(CoreTapButton& button);

 private:
  void construct();
};

}  // namespace umbrakor::game
