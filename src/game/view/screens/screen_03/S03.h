#pragma once
// Screen 3, the cage hall. Seven chains hang from the vault; the six cages on them are lowered
// and raised by tapping. Lowering the right ones in the right order fills the well a step at a
// time, and at the top step its close-up gives up the second eye. The wall ("plan_sciana") shows
// the boards over the heart as the boards close-up left them.

#include <array>
#include <memory>

#include "game/view/ScreenCore.h"
#include "game/view/screens/screen_03/CageStates.h"

namespace umbrakor::game {

class Cage;
class SmallCage;
class Well;

class S03 : public ScreenCore {
 public:
  static constexpr std::size_t CAGES_COUNT = CageStates::CAGES_COUNT;

  S03() = default;
  explicit S03(const runtime::ClipInit& init) : ScreenCore(init) {}

  void start() override;
  /// Back from a close-up: the wall and the well show what it changed.
  void restore() override;
  void dispose() override;
  /// Gives each cage the state of its flag ('0' up, '1' down).
  void setCagesPositions(const std::string& flags, bool animate = true);

 private:
  void fillCages();
  void readWorld();
  /// The small cage's door stays as the player left it ("drzwiczki": "1" shut, "2" open).
  void restoreSmallCage();
  void restoreWall(const std::string& boards, bool heartFound);
  void cageTapped(int n);
  void updateWell(bool animate);
  /// A clip of the clip registry, or else a child of one of the screen's planes.
  [[nodiscard]] std::shared_ptr<runtime::DisplayObject> findClip(const std::string& name) const;

  std::array<std::shared_ptr<Cage>, CAGES_COUNT> _cages;
  std::shared_ptr<Well> _studnia;
  std::shared_ptr<SmallCage> _smallCage;
  CageStates::Cages _state;
  std::string _boards;
  bool _heartFound = false;
  bool _conditionOko_2 = false;
  bool _filled = false;
};

}  // namespace umbrakor::game
