#pragma once
// The demo's closing screen at dawn. It reports once that it is in view; its drawing holds the
// store link to the full game.

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class S04_Demo : public ScreenCore {  // NOLINT(readability-identifier-naming): the symbol's name
 public:
  S04_Demo() = default;
  explicit S04_Demo(const runtime::ClipInit& init) : ScreenCore(init) {}

  void start() override;
};

}  // namespace umbrakor::game
