#pragma once
// The skulls' eyes close-up of screen 2: two empty sockets that take the two glass eyes. With
// both set, the chapel has the other half of the angel's light (screen 2's state "oczy").

#include <memory>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class CoreTapButton;

class S02_Czaszki : public ScreenCore {
 public:
  S02_Czaszki();
  explicit S02_Czaszki(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

 private:
  void eyeTapped();

  std::shared_ptr<CoreTapButton> _oko1;
  std::shared_ptr<CoreTapButton> _oko2;
};

}  // namespace umbrakor::game
