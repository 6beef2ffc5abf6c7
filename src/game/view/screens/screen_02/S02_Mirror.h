#pragma once
// The broken mirror close-up of screen 2: four empty places in the frame, each taking one of the
// mirror pieces the player gathers. With all four in, the first mirror on the dais is whole.

#include <array>
#include <memory>
#include <string>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class CoreTapButton;

class S02_Mirror : public ScreenCore {
 public:
  static constexpr int PARTS = 4;

  S02_Mirror();
  explicit S02_Mirror(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

  [[nodiscard]] const std::string& state() const { return _state; }

 private:
  void setUp();
  void partTapped(CoreTapButton& part);
  void setPart(CoreTapButton& part);

  std::array<std::shared_ptr<CoreTapButton>, PARTS> _parts{};
  std::string _state;
};

}  // namespace umbrakor::game
