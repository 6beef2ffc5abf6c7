/*
 * Turns presses, drags and taps on the racks into swaps of two digits in the order text. press()
 * raises a rack, moveTo() drags it and looks for a partner, and release() decides between a drag
 * and a tap. Both ways end in replaceElements(), which updates the order and starts the slides;
 * the last slide to end checks the solution and reports through onUpdate. Input is closed while
 * racks slide, and stays closed once the order is right.
 */
#include "game/view/screens/screen_02/puzzle/Racks.h"

#include <cmath>

#include "game/S.h"
#include "game/params/InteractiveParams.h"
#include "game/view/buttons/ClickAndHold.h"
#include "game/view/screens/screen_02/puzzle/RacksGroup.h"
#include "runtime/display/Stage.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
constexpr const char* kGroup = "1";
constexpr const char* kSwapSound = "02_puzzle_zamieniaja_sie_miejscami";
constexpr const char* kState = "state";

std::string rackState(ClickAndHold& rack) { return recordText(rack.params(), kState); }
}  // namespace

Racks::Racks() { setUp(); }

Racks::Racks(const runtime::ClipInit& init) : MovieClip(init) { setUp(); }

void Racks::setUp() {
  stop();
  _group = childAs<RacksGroup>("elementy");
  _zebatki = childAs<runtime::MovieClip>("zebatki");
  if (_zebatki) _zebatki->stop();
  if (!_group) return;
  for (int id = 1; id <= RACKS_COUNT; ++id) {
    auto r = rack(id);
    if (!r) continue;
    // The racks are drawn abutting, so each one's width is the step to its right neighbour.
    const auto next = id < RACKS_COUNT ? rack(id + 1) : nullptr;
    const double w = next ? next->x() - r->x() : r->width();
    // The fraction is cut, 87.6 giving 87, and these whole widths are what every slot position is
    // summed from.
    _widths.at(static_cast<std::size_t>(id - 1)) = static_cast<int>(w);
    r->params()["width"] = static_cast<double>(_widths.at(static_cast<std::size_t>(id - 1)));
    r->setId(id);
    r->setNeedsFullConfig(false);
    r->autoAnimate = false;
    r->interactOnRollOut = false;
    r->useStage = true;
    r->touchBegin = [this](ClickAndHold& b) { press(b); };
    r->touchEnd = [this](ClickAndHold& b) { release(b); };
    r->simulateAddedToStage();
    r->stop();
  }
  // The racks stand as drawn, in the solved order, so the slots are recorded without moving
  // anything. This needs the widths gathered above.
  computePositions(ORDER_GOOD, false);
}

std::shared_ptr<ClickAndHold> Racks::rack(int id) const {
  return _group ? _group->getElement(id) : nullptr;
}

void Racks::computePositions(const std::string& order, bool place) {
  const std::string used = order.empty() ? std::string(ORDER_START) : order;
  // A text that is too short leaves the earlier order and slots in force.
  if (used.size() < RACKS_COUNT) return;
  double x = 0;
  for (int slot = 0; slot < RACKS_COUNT; ++slot) {
    // The digits must be 1 to 7, as width() throws for any other. If rack 1 is 100 wide and rack 2
    // is 80, an order beginning "21" puts the first three slots at 0, 80 and 180.
    const int id = used.at(static_cast<std::size_t>(slot)) - '0';
    _positions.at(static_cast<std::size_t>(slot)) = static_cast<float>(x);
    if (place) {
      if (auto r = rack(id)) r->setX(static_cast<float>(x));
    }
    x += width(id);
  }
  _order = used;
}

void Racks::hideElement(int n) {
  if (auto r = rack(n)) {
    r->gotoAndStop("pusty");
    // The gap stays enabled so that a tap on it can still reach release() and, while the puzzle is
    // inactive, onTap.
    r->setEnabled(true);
  }
}

void Racks::showElement(int n) {
  if (auto r = rack(n)) r->gotoAndPlay("show");
}

// ---- raising and lowering ----------------------------------------------------------------------

void Racks::animateBTN(ClickAndHold& r, Kind kind) {
  // Read before the switch overwrites it, because Out needs to know how the rack was raised: "in"
  // is undone by "out" and "up" by "down". A rack already out plays nothing.
  const std::string previous = rackState(r);
  switch (kind) {
    case Kind::In:
      r.params()[kState] = std::string("in");
      r.gotoAndPlay("in");
      break;
    case Kind::Up:
      r.params()[kState] = std::string("up");
      r.gotoAndPlay("up");
      break;
    case Kind::Out:
      r.params()[kState] = std::string("out");
      if (previous == "in") r.gotoAndPlay("out");
      if (previous == "up") r.gotoAndPlay("down");
      break;
  }
}

// Takes the selection by reference, so the rack is lowered and forgotten in one step. An empty
// selection is fine.
void Racks::lower(std::shared_ptr<ClickAndHold>& selected) {
  if (selected) animateBTN(*selected, Kind::Out);
  selected.reset();
}

// ---- the pointer -------------------------------------------------------------------------------

double Racks::rowWidth() const {
  // The drawn row may be wider than the nominal one; every slot must stay reachable by a drag.
  double total = 0;
  for (const int w : _widths) total += w;
  return std::max(ROW_WIDTH, total);
}

double Racks::pointerX() const {
  auto* stage = runtime::Stage::current();
  if (stage == nullptr) return 0;
  return globalToLocal(stage->pointer()).x;
}

void Racks::press(ClickAndHold& pressed) {
  if (!_active) return;
  auto r = rack(pressed.id());
  if (!r) return;
  _group->addChild(r);  // on top of its neighbours
  // A rack chosen by an earlier tap is already raised, so its animation isn't played again.
  if (r != _selected1) animateBTN(*r, Kind::In);
  _btnToMove = r;
  _btnToMoveId = r->id();
  _startX = r->x();
  // Keeps the grip: a press at 150 on a rack at 120 gives 30, which moveTo() takes off again so
  // the rack doesn't jump to the pointer.
  _touchDiff = pointerX() - r->x();
  // The furthest x at which the rack's right edge still lies within the row: 515 for a rack 100
  // wide in a row of 615.
  _borderMax = rowWidth() - width(r->id());
  if (auto* stage = runtime::Stage::current(); stage != nullptr && !_listening) {
    stage->addEventListener(InteractiveParams::MOVE, this, &Racks::onPointerMove);
    _listening = true;
  }
}

void Racks::onPointerMove(runtime::Event& /*event*/) {
  if (_btnToMove) moveTo(pointerX());
}

void Racks::moveTo(double pointer) {
  auto& r = *_btnToMove;
  double x = pointer - _touchDiff;
  x = std::max(0.0, std::min(x, _borderMax));
  if (!_isMoving) {
    // Up to 3 units of travel still count as a tap. The move that passes the limit only turns the
    // press into a drag and makes this rack the first selection; the rack follows from the next
    // move on.
    if (std::abs(x - _startX) > MIN_MOVE) {
      _isMoving = true;
      if (_selected1 && _selected1 != _btnToMove) lower(_selected1);
      _selected1 = _btnToMove;
    }
    return;
  }
  r.setX(static_cast<float>(x));
  // The partner is the rack whose slot holds the dragged one's centre. At x 200 with a width of
  // 100 the centre is 250, which falls in a slot from 180 to 260. Slots exclude their left edge
  // and include their right, so abutting racks never both match.
  const int centre = static_cast<int>(x + width(r.id()) * 0.5);
  std::shared_ptr<ClickAndHold> target;
  for (int slot = 0; slot < RACKS_COUNT && !target; ++slot) {
    const int id = _order.at(static_cast<std::size_t>(slot)) - '0';
    const double left = _positions.at(static_cast<std::size_t>(slot));
    if (id != r.id() && left < centre && left + width(id) >= centre) target = rack(id);
  }
  // Over the same partner nothing replays. Over another, or over none, the old one is lowered
  // first, which also empties _selected2 for the new one.
  if (_selected2 && _selected2 != target) lower(_selected2);
  if (!_selected2 && target) {
    _selected2 = target;
    animateBTN(*target, Kind::Up);
  }
}

void Racks::release(ClickAndHold& released) {
  if (!_active) {
    // While the rack is missing every release asks for it; during a slide onTap is unset.
    if (onTap) {
      // The copy keeps the function alive if the handler resets onTap while it runs.
      auto callback = onTap;
      callback();
    }
    clearPress();
    return;
  }
  if (_btnToMove && _btnToMove->id() == released.id()) {
    if (_isMoving) {
      releaseAfterDrag();
    } else {
      releaseAfterTap(_btnToMove);
    }
  }
  clearPress();
}

void Racks::releaseAfterDrag() {
  if (_selected2) {
    replaceElements();
    return;
  }
  // Dropped over no other rack, so it returns to where the press found it and nothing stays
  // selected.
  _btnToMove->setX(static_cast<float>(_startX));
  lower(_selected1);
}

void Racks::releaseAfterTap(const std::shared_ptr<ClickAndHold>& tapped) {
  tapped->setX(static_cast<float>(_startX));
  // The first tap selects, a second on the same rack deselects, and a tap on a different rack
  // swaps the two.
  if (!_selected1) {
    _selected1 = tapped;
  } else if (_selected1 == tapped) {
    lower(_selected1);
  } else {
    _selected2 = tapped;
    animateBTN(*tapped, Kind::In);
    replaceElements();
  }
}

void Racks::clearPress() {
  _btnToMove.reset();
  _btnToMoveId = -1;
  _isMoving = false;
  _startX = -1;
  _touchDiff = -1;
  if (auto* stage = runtime::Stage::current(); stage != nullptr && _listening) {
    stage->removeEventListener(InteractiveParams::MOVE, this, &Racks::onPointerMove);
  }
  _listening = false;
}

// ---- the swap ----------------------------------------------------------------------------------

int Racks::slotOf(int rackId) const {
  // Slots count from 0: in "6437251" rack 3 is in slot 2.
  const auto at = _order.find(static_cast<char>('0' + rackId));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

void Racks::replaceElements() {
  const int a = slotOf(_selected1->id());
  const int b = slotOf(_selected2->id());
  if (a < 0 || b < 0) return;
  std::string next = _order;
  std::swap(next.at(static_cast<std::size_t>(a)), next.at(static_cast<std::size_t>(b)));
  // Order and slots change at once, while the racks stay put for the tweens below to move.
  computePositions(next, false);
  const double distance = std::abs(_selected1->x() - _selected2->x());
  _group->addChild(_selected1);
  _group->addChild(_selected2);
  // The slide takes 0.25 s plus half a second for each 630 units between the two racks, so 315
  // apart gives 0.5 s.
  const double seconds = 0.25 + 0.5 * distance / 630;
  _slidesPending = 0;
  // All the racks are checked, since widths differ and those between the two may shift as well.
  // With widths 100, 80 and 90, swapping the outer two moves the middle rack from 100 to 90.
  for (int slot = 0; slot < RACKS_COUNT; ++slot) {
    auto r = rack(_order.at(static_cast<std::size_t>(slot)) - '0');
    const float target = _positions.at(static_cast<std::size_t>(slot));
    if (!r || r->x() == target) continue;
    ++_slidesPending;
    runtime::TweenOptions options;
    options.ease = runtime::Ease::QuadOut;
    options.owner = lifeToken();
    options.onComplete = [this] { slideEnded(); };
    runtime::Tween::to(r, seconds, {{runtime::TweenProperty::X, target}}, options);
  }
  _active = false;
  S::play(kSwapSound, kGroup);
  // With nothing to slide no tween would report back, and the puzzle would stay inactive.
  if (_slidesPending == 0) slideEnded();
}

void Racks::slideEnded() {
  // Each tween calls this once, and only the last goes further: with three pending, the first two
  // calls return below.
  if (_slidesPending > 0) --_slidesPending;
  if (_slidesPending > 0) return;
  lower(_selected1);
  lower(_selected2);
  _btnToMove.reset();
  _btnToMoveId = -1;
  checkSolved();
  // An unsolved row takes input again; a solved one doesn't. It is set before onUpdate runs, so
  // the handler sees the final order, finished and active values.
  _active = !_finished;
  if (auto callback = onUpdate) callback();
}

void Racks::checkSolved() {
  _finished = _order == ORDER_GOOD;
  if (_finished) {
    if (_group) _group->setEnabled(false);
    gotoAndPlay("correct");
  } else if (_zebatki) {
    // Reached after every swap that leaves the order unsolved, not just after a full attempt.
    _zebatki->gotoAndPlay("error");
  }
}

void Racks::dispose() {
  for (int id = 1; id <= RACKS_COUNT; ++id) {
    // Stops the slides before the selections and widths they end up using are cleared.
    if (auto r = rack(id)) runtime::Tween::killTweensOf(*r);
  }
  _slidesPending = 0;
  clearPress();
  _selected1.reset();
  _selected2.reset();
  if (_group) _group->dispose();
  _positions.fill(0);
  _widths.fill(0);
  onUpdate = nullptr;
  onTap = nullptr;
}

}  // namespace umbrakor::game
