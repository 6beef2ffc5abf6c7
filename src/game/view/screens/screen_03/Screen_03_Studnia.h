#pragma once
// The well close-up of the cage hall ("studnia": well). The water stands at the level the cages
// gave it; until the top step the well's mouth lies in front of the eye, so only a full well lets
// the player reach it.

#include <memory>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class CoreTapButton;

class Screen_03_Studnia : public ScreenCore {
 public:
  Screen_03_Studnia();
  explicit Screen_03_Studnia(const runtime::ClipInit& init);

  void start() override;

 private:
  void setUp();

  std::shared_ptr<runtime::MovieClip> _woda;
  std::shared_ptr<CoreTapButton> _studnia;
};

}  // namespace umbrakor::game
