#pragma once
// The boards close-up of the cage hall ("serce": heart). Three boards nailed over a heart in the
// wall; each tap tears one off, and the hall's wall keeps what is gone ("deski": boards).

#include <array>
#include <memory>
#include <string>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class CoreTapButton;
class MultiFrameButton;

class Screen_03_ZoomSerce : public ScreenCore {
 public:
  Screen_03_ZoomSerce();
  explicit Screen_03_ZoomSerce(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

 private:
  void setUp();
  void boardTapped(CoreTapButton& board);

  std::array<std::shared_ptr<MultiFrameButton>, 3> _boards;
  std::string _state = "000";
};

}  // namespace umbrakor::game
