/*
 * Keeps the hall's cages, well and wall in step with the saved state. start reads the texts, binds
 * the clips and poses everything without animation. A cage tap goes through CageStates::tapCage;
 * the new flags pose the cages, and the level worked out from the order moves the well and is
 * saved for the well's close-up to read. The tap handlers capture this, so dispose clears them
 * before it lets the clips go.
 */
#include "game/view/screens/screen_03/S03.h"

#include "game/S.h"
#include "game/interaction/IClip.h"
#include "game/interaction/IClipController.h"
#include "game/interaction/IStateController.h"
#include "game/params/StockMap.h"
#include "game/view/screens/screen_03/Cage.h"
#include "game/view/screens/screen_03/SmallCage.h"
#include "game/view/screens/screen_03/Well.h"

namespace umbrakor::game {

namespace {
constexpr const char* kGroup = "1";
constexpr const char* kWallPlane = "plan_sciana";
}  // namespace

// The order matters: readWorld sets the eye flag that updateWell passes on, fillCages must run
// before setCagesPositions, which skips empty slots, and _state must be read before updateWell
// takes the level from it.
void S03::start() {
  ScreenCore::start();
  readWorld();
  auto* states = _model != nullptr ? _model->states() : nullptr;
  const std::string cages = states != nullptr ? states->getScreenState("klatki") : std::string();
  _studnia = std::dynamic_pointer_cast<Well>(findClip("studnia"));
  if (!_filled) fillCages();
  _state = CageStates::readCages(cages);
  restoreWall(_boards, _heartFound);
  setCagesPositions(_state.flags, false);
  updateWell(false);
  restoreSmallCage();
}

// fillCages asks for "klatka_4" too but accepts only a Cage, so when that clip is a SmallCage its
// slot in _cages stays null and the door is handled here.
void S03::restoreSmallCage() {
  _smallCage = std::dynamic_pointer_cast<SmallCage>(findClip("klatka_4"));
  if (!_smallCage) return;
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states != nullptr && states->getScreenState("drzwiczki") == "2") _smallCage->showState(2);
  _smallCage->onTapFunction = [this](CoreTapButton& /*door*/) {
    if (_model == nullptr || _model->states() == nullptr || !_smallCage) return;
    _model->states()->pushScreenState("drzwiczki", Value(std::to_string(_smallCage->state())));
  };
}

void S03::readWorld() {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return;
  _conditionOko_2 = states->isStockFound(StockMap::EYE, "b");
  _boards = CageStates::readBoards(states->getScreenState("deski"));
  _heartFound = states->isStockFound(StockMap::HEART);
}

void S03::restore() {
  ScreenCore::restore();
  // Kept before readWorld overwrites the flag; the comparison below needs both values.
  const bool hadEye = _conditionOko_2;
  readWorld();
  restoreWall(_boards, _heartFound);
  // The eye taken in the well's close-up leaves the full well without it.
  if (_conditionOko_2 != hadEye) updateWell(false);
}

void S03::fillCages() {
  _filled = true;
  for (std::size_t i = 0; i < CAGES_COUNT; ++i) {
    const int n = static_cast<int>(i) + 1;
    auto cage = std::dynamic_pointer_cast<Cage>(findClip("klatka_" + std::to_string(n)));
    _cages.at(i) = cage;
    if (!cage) continue;
    cage->setId(n);
    // The id set above comes back as the cage's number, so one handler serves all the cages.
    cage->onTapFunction = [this](CoreTapButton& tapped) { cageTapped(tapped.id()); };
  }
}

// The registry is asked first; a clip missing there, or one that is no DisplayObject, falls
// through to the planes, where the first match in child order wins.
std::shared_ptr<runtime::DisplayObject> S03::findClip(const std::string& name) const {
  if (_model != nullptr && _model->clipController() != nullptr) {
    if (auto clip = std::dynamic_pointer_cast<runtime::DisplayObject>(
            _model->clipController()->getClip(name))) {
      return clip;
    }
  }
  for (const auto& child : children()) {
    auto plane = std::dynamic_pointer_cast<runtime::MovieClip>(child);
    if (!plane) continue;
    if (auto found = plane->child(name)) return found;
  }
  return nullptr;
}

void S03::restoreWall(const std::string& boards, bool heartFound) {
  auto wall = childAs<runtime::MovieClip>(kWallPlane);
  if (!wall) return;
  for (int n = 1; n <= 3; ++n) {
    auto board = wall->child("deska_" + std::to_string(n));
    if (!board) continue;
    if (heartFound) {
      board->setVisible(false);
    } else if (!boards.empty() && boards != "000") {
      // The index is in range because readBoards gives either three flags or an empty text. "100"
      // hides board 1 and shows 2 and 3; "000" leaves all three as drawn.
      board->setVisible(boards.at(static_cast<std::size_t>(n - 1)) == '0');
    }
  }
  if (auto heart = wall->child("serce"); heart && heartFound) heart->setVisible(false);
}

void S03::setCagesPositions(const std::string& flags, bool animate) {
  for (std::size_t i = 0; i < CAGES_COUNT && i < flags.size(); ++i) {
    if (const auto& cage = _cages.at(i)) {
      cage->setCageState(flags.at(i) == '1' ? Cage::STATE_DOWN : Cage::STATE_UP, animate);
    }
  }
}

void S03::cageTapped(int n) {
  if (n < 1 || n > static_cast<int>(CAGES_COUNT)) return;
  // Read before tapCage flips the flag: the sound belongs to lowering, not to raising.
  const bool wasUp = _state.flags.at(static_cast<std::size_t>(n - 1)) == '0';
  CageStates::tapCage(_state, n);
  if (wasUp) S::play("03_klikanie_na_klatki", kGroup);
  // All the cages are posed again, not just the tapped one, because a wrong cage raises the
  // others.
  setCagesPositions(_state.flags, true);
  updateWell(true);
  if (_model != nullptr && _model->states() != nullptr) {
    _model->states()->pushScreenState("klatki", Value(CageStates::writeCages(_state)));
  }
}

// The level is worked out from the order each time and then pushed, so a saved "studnia" that
// disagrees with the cages is replaced as soon as the hall starts. An order of "15" pushes "2".
void S03::updateWell(bool animate) {
  if (!_studnia) return;
  const int level = CageStates::levelOf(_state.order);
  _studnia->setWellPosition(level, animate, _conditionOko_2);
  if (_model != nullptr && _model->states() != nullptr) {
    _model->states()->pushScreenState("studnia", Value(std::to_string(level)));
  }
}

void S03::dispose() {
  for (auto& cage : _cages) {
    if (!cage) continue;
    cage->onTapFunction = nullptr;
    cage->dispose();
    cage.reset();
  }
  _studnia.reset();
  if (_smallCage) _smallCage->onTapFunction = nullptr;
  _smallCage.reset();
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
