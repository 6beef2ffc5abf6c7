#pragma once
// The options close-up of the menu. While it is shown the bag and the notepad button are out of
// the way; the close-zoom arrow stays to leave it.

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class Options : public ScreenCore {
 public:
  Options() = default;
  explicit Options(const runtime::ClipInit& init) : ScreenCore(init) {}

  void start() override;
  void dispose() override;
};

}  // namespace umbrakor::game
