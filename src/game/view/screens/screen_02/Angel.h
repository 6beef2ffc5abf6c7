#pragma once
// The stone angel of the chapel. Once candles and eyes light it, its two wings throw rays onto
// two mirrors; with wings and mirrors at 2, 3, 1 and 4 the rays close into the inscription's star.
// With its heart set, it then blinks, trembles and sinks into the floor, opening the stair to door
// C.

#include <array>
#include <memory>
#include <string>

#include "game/interaction/ClipBox.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Timer.h"

namespace umbrakor::game {

class CoreTapButton;
class Mirror;
class MultiFrameButton;
class Wing;

class Angel : public ClipBox {
 public:
  static constexpr const char* GOOD_STATE = "2314";

  Angel();
  explicit Angel(const runtime::ClipInit& init);

  [[nodiscard]] const std::string& rays() const { return _rays; }
  [[nodiscard]] bool raysVisible() const { return _raysVisible; }
  [[nodiscard]] bool angelDown() const { return _isAngelDown; }

  void dispose() override;

 protected:
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  void setUp();
  void readStates();
  void applyPositions(const std::string& positions);
  void rayRule();
  void wingTapped(CoreTapButton& wing);
  void pieceTurned();
  void heartTapped();
  void finish(bool animate);
  void sink();
  void write(const char* name, const std::string& value);
  [[nodiscard]] std::string positions() const;
  [[nodiscard]] std::array<MultiFrameButton*, 4> pieces() const;

  std::shared_ptr<Wing> _wing1;
  std::shared_ptr<Wing> _wing2;
  std::shared_ptr<Mirror> _mirror1;
  std::shared_ptr<Mirror> _mirror2;
  std::shared_ptr<CoreTapButton> _serce;
  bool _isHeartSet = false;
  bool _areCandlesLit = false;
  bool _areEyesSet = false;
  bool _raysVisible = false;
  bool _isAngelDown = false;
  std::string _rays;
  runtime::Timer::Handle _timer;
  std::unique_ptr<runtime::LifetimeOwner> _timers = std::make_unique<runtime::LifetimeOwner>();
};

}  // namespace umbrakor::game
