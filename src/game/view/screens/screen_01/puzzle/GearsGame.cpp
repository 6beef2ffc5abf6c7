/*
 * Runs the drag-and-drop gear puzzle from shared records: _setPins holds the size on each pin,
 * _registered the gear itself, and attachedToPin the gear's own view of its place. A press starts
 * a drag, each move may stick the gear to a pin or pull it off, and a release settles or drops it.
 * Every change of _registered is followed by setGearsRotation, which decides which gears turn. The
 * solution is checked as soon as a gear sticks, so the puzzle can end in the middle of a drag.
 */
#include "game/view/screens/screen_01/puzzle/GearsGame.h"

#include <fmt/format.h>

#include <cmath>

#include "game/S.h"
#include "game/control/FrameTicker.h"
#include "game/view/StepAnimation.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
constexpr const char* kGroup = "1";
constexpr const char* kSnapSound = "01_mini_gra_nakladanie_gearsa";
constexpr const char* kLandSound = "01_puzzle_kolo_upada";
constexpr const char* kSolvedSound = "01_mini_gra_po_rozwiazaniu";

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

GearsGame::GearsGame() { build(); }

GearsGame::GearsGame(const runtime::ClipInit& init) : MovieClip(init) { build(); }

// The per-frame service drops the game by itself once its life token lapses; the display
// root may already be gone when the game dies.
GearsGame::~GearsGame() = default;

void GearsGame::build() {
  _startGear = childAs<Gear>("startGear");
  _endGear = childAs<Gear>("endGear");
  _bar = childAs<StepAnimation>("listwa");
  if (_startGear) {
    _startGear->setDragable(false);
    _startGear->direction = 1;
  }
  if (_endGear) _endGear->setDragable(false);
  // Chains from the driver to the output gear: (pin, gear size, angle offset).
  _chains = {{{0, 1, -6}, {1, 2, 10}, {2, 2, 38}, {3, 1, 2}, {4, 3, -24}},
             {{0, 1, -6}, {5, 1, -8}},
             {{0, 1, -6}, {1, 2, 10}, {2, 2, 38}, {6, 3, 21}, {7, 1, 5}}};
  _pinsBox = std::make_shared<runtime::Sprite>();
  _pinsBox->setName("pins");
  _gearsBox = std::make_shared<runtime::Sprite>();
  _gearsBox->setName("gears");
  addChild(_pinsBox);
  addChild(_gearsBox);
  for (int i = 0; i < PINS; ++i) {
    auto pin = childAs<Pin>(fmt::format("p{}", i + 1));
    if (!pin) continue;
    pin->id = i;
    // The point is read while the pin is still a direct child; the drag code later compares gear
    // positions with these points.
    _pinPoints.at(static_cast<std::size_t>(i)) = Point{pin->x(), pin->y()};
    _pinsBox->addChild(pin);
    _pins.at(static_cast<std::size_t>(i)) = pin;
  }
  for (int i = 0; i < GEARS; ++i) {
    auto gear = childAs<Gear>(fmt::format("g{}", i + 1));
    if (!gear) continue;
    _gearsBox->addChild(gear);
    _gears.at(static_cast<std::size_t>(i)) = gear;
  }
  // Home rows: where a dropped gear of each size comes to rest.
  const std::array<int, 3> homes{0, 2, 4};
  // Gears g1, g3 and g5 supply the rows for sizes 1, 2 and 3. They are read here, before a drag
  // can move them; a missing gear leaves row 0.
  for (std::size_t t = 0; t < homes.size(); ++t) {
    const auto& gear = _gears.at(static_cast<std::size_t>(homes.at(t)));
    _homeRows.at(t) = gear ? gear->y() : 0;
  }
}

double GearsGame::homeRow(int type) const {
  return _homeRows.at(static_cast<std::size_t>(std::clamp(type, 1, 3) - 1));
}

std::shared_ptr<Gear> GearsGame::gear(int index) const {
  return _gears.at(static_cast<std::size_t>(index));
}

std::shared_ptr<Pin> GearsGame::pin(int id) const { return _pins.at(static_cast<std::size_t>(id)); }

std::shared_ptr<Gear> GearsGame::registeredOn(int pinId) const {
  return _registered ? _registered->at(static_cast<std::size_t>(pinId)) : nullptr;
}

std::string GearsGame::pinsText() const {
  std::string text;
  for (int i = 0; i < PINS; ++i) {
    // An empty pin reads 0, so before the first gear sticks the text is nine zeros.
    text += std::to_string(_setPins ? _setPins->at(static_cast<std::size_t>(i)) : 0);
  }
  return text;
}

// ---- switches -----------------------------------------------------------------------------------

void GearsGame::setAnimate(bool value) {
  // The early return keeps the ticker from getting this listener twice.
  if (value == _animate) return;
  _animate = value;
  if (value) {
    FrameTicker::getInstance().addListener(this);
  } else {
    FrameTicker::getInstance().removeListener(this);
  }
}

void GearsGame::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  for (const auto& gear : _gears) {
    if (!gear) continue;
    gear->setDragable(value);
    if (value) {
      gear->addEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &GearsGame::onGearDown);
    } else {
      gear->removeEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &GearsGame::onGearDown);
    }
  }
  // Switching off during a drag also ends the stage events, so no release will follow;
  // checkIfFinished therefore clears _dragged itself.
  if (!value) removeStageListeners();
}

// ---- turning ------------------------------------------------------------------------------------

void GearsGame::frameUpdate() {
  if (_startGear) _startGear->rotate(SPEED);
  // Frames are counted even with no gear on a pin, because setGearsRotation needs the full count
  // to line up a gear added late with the driver.
  ++_count;
  if (!_registered) return;
  for (const auto& gear : *_registered) {
    if (gear && gear->isRotating) gear->rotate(SPEED);
  }
  if (_endGear && _endGear->isRotating) _endGear->rotate(SPEED);
}

void GearsGame::setGearsRotation() {
  if (!_registered) return;
  for (const auto& chain : _chains) {
    bool linked = true;
    // Each chain starts again from the driver. Once a link is empty or has the wrong size, the
    // gears of the right size after it are stopped: with pin 1 empty, a size 2 gear on pin 2
    // stands still.
    int direction = _startGear ? _startGear->direction : 1;
    for (const auto& link : chain) {
      const auto& gear = _registered->at(static_cast<std::size_t>(link.pin));
      if (!gear || gear->type() != link.gear) {
        linked = false;
        continue;
      }
      if (!linked) {
        gear->isRotating = false;
        continue;
      }
      // Meshing neighbours turn opposite ways: with the driver at 1, pin 0 gets -1 and pin 1 gets
      // 1.
      direction = -direction;
      // Chains share their first pins, so a gear already turning is left as it is. A new one is
      // set to where it would be by now: on pin 0 after 10 frames, -6 - 36 * 0.1 * 10 = -42
      // degrees.
      if (!gear->isRotating) {
        gear->isRotating = true;
        gear->setAngle(link.angle, _count, direction, SPEED);
      }
    }
  }
}

// ---- dragging -----------------------------------------------------------------------------------

Point GearsGame::pointerIn(runtime::Event& event) const {
  auto* mouse = dynamic_cast<runtime::MouseEvent*>(&event);
  if (mouse == nullptr) return {};
  // Stage coordinates are converted into the pins' space so that they can be compared with
  // _pinPoints.
  const auto local = _pinsBox->globalToLocal({mouse->stageX(), mouse->stageY()});
  return Point{local.x, local.y};
}

void GearsGame::onGearDown(runtime::Event& event) {
  if (!_active) return;
  std::shared_ptr<Gear> gear;
  for (const auto& g : _gears) {
    if (g && (event.currentTarget() == g.get())) gear = g;
  }
  if (!gear) return;
  if (auto* stage = runtime::Stage::current(); stage != nullptr && !_listening) {
    stage->addEventListener(runtime::MouseEvent::MOUSE_UP, this, &GearsGame::onStageUp);
    stage->addEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &GearsGame::onStageMove);
    _listening = true;
  }
  // A gear caught while falling must lose its tween, or the tween would go on changing y against
  // the pointer.
  runtime::Tween::killTweensOf(*gear);
  _dragged = gear;
  gear->setDragRect(AREA);
  // Moving the gear from its box to the game itself draws it above both boxes while it is dragged.
  addChild(gear);
  // Only the size entry is cleared here. attachedToPin and _registered stay, so a gear pressed but
  // not pulled away sticks again without a new registration or sound.
  if (gear->attachedToPin >= 0 && _setPins) {
    _setPins->at(static_cast<std::size_t>(gear->attachedToPin)) = 0;
  }
  const auto pointer = pointerIn(event);
  // Remembers where on the gear it was grabbed: a pointer at x 210 on a gear at x 200 gives 10,
  // which moveStep subtracts so the gear does not jump.
  _grab = Point{pointer.x - gear->x(), pointer.y - gear->y()};
  moveStep(pointer);
}

void GearsGame::onStageMove(runtime::Event& event) {
  if (!_dragged) {
    if (auto* stage = runtime::Stage::current()) {
      stage->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &GearsGame::onStageMove);
    }
    return;
  }
  moveStep(pointerIn(event));
}

void GearsGame::moveStep(Point pointer) {
  const auto gear = _dragged;
  if (!gear) return;
  gear->setPosition(pointer.x - _grab.x, pointer.y - _grab.y);
  _currentPin = -1;
  // Distances are measured from the free position, not from the pin where the gear is shown, so
  // small moves can add up until it comes loose.
  const auto free = gear->position();
  for (int i = 0; i < PINS && _dragged; ++i) {
    if (!_pins.at(static_cast<std::size_t>(i))) continue;
    // The limit itself is outside: an offset of (12, 9) is 15 away and sticks, (12, 16) is exactly
    // 20 and does not. The first free pin in range wins.
    if (distance(pinPoint(i), free) < STICK_DISTANCE) {
      if (!_setPins) _setPins.emplace().fill(0);
      auto& entry = _setPins->at(static_cast<std::size_t>(i));
      // A pin occupied by another gear is passed over, so its entry is not overwritten.
      if (entry > 0 && gear->attachedToPin != i) continue;
      entry = gear->type();
      _currentPin = i;
      stickGearToPin(gear, i);
      checkIfFinished();
      return;
    }
    // The gear's own pin is now out of reach, so the link is broken while the drag goes on.
    if (_setPins && gear->attachedToPin == i) takeOffPin(*gear, i);
  }
}

void GearsGame::takeOffPin(Gear& gear, int pinId) {
  gear.attachedToPin = -1;
  gear.isRotating = false;
  if (_setPins) _setPins->at(static_cast<std::size_t>(pinId)) = 0;
  if (_registered && _registered->at(static_cast<std::size_t>(pinId)).get() == &gear) {
    gear.setWheelAngle(0);
    // The slot must be empty before the chains are walked again, or this gear would still count as
    // a link and start turning. Gears further along the chain stop in that walk.
    _registered->at(static_cast<std::size_t>(pinId)).reset();
    setGearsRotation();
  }
}

void GearsGame::stickGearToPin(const std::shared_ptr<Gear>& gear, int pinId) {
  // Called on each move while the gear stays near its pin; registration, rotation and sound happen
  // only when the pin changes.
  if (gear->attachedToPin != pinId) {
    // A gear that leaps from its pin straight onto one scanned before it leaves the old pin first.
    if (gear->attachedToPin >= 0) {
      const int old = gear->attachedToPin;
      takeOffPin(*gear, old);
    }
    if (!_registered) _registered.emplace();
    _registered->at(static_cast<std::size_t>(pinId)) = gear;
    setGearsRotation();
    S::play(kSnapSound, kGroup);
  }
  // Only the picture snaps to the pin. The free position is untouched, which is what lets moveStep
  // notice later that the gear has been pulled away.
  gear->showAt(pinPoint(pinId));
  gear->attachedToPin = pinId;
}

void GearsGame::checkIfFinished() {
  // "122130000" means size 1 on pin 0, size 2 on pins 1 and 2, size 1 on pin 3 and size 3 on pin
  // 4, with the other pins empty: the first chain in full.
  if (pinsText() != GOOD) return;
  setActive(false);
  _dragged.reset();
  _currentPin = -1;
  if (_bar) {
    _bar->onFinish = [this] { barFinished(); };
    _bar->gotoAndPlay("anim");
  }
  if (_endGear) {
    _endGear->isRotating = true;
    // The direction is 1 because five links flip the driver's 1 to -1, 1, -1, 1, -1, and the
    // output gear is the next flip.
    _endGear->setAngle(END_GEAR_ANGLE, _count, 1, SPEED);
  }
  if (auto callback = onGameFinished) callback();
  S::play(kSolvedSound, kGroup);
}

void GearsGame::barFinished() {
  if (_bar) _bar->dispose();
  if (auto callback = onAnimationFinished) callback();
}

void GearsGame::onStageUp(runtime::Event& /*event*/) {
  const auto gear = _dragged;
  if (gear) {
    const auto pinHere =
        _currentPin >= 0 ? _pins.at(static_cast<std::size_t>(_currentPin)) : nullptr;
    // No pin in reach at the last move means the gear falls to its row.
    if (!pinHere) {
      dropGear(gear);
    } else if (pinHere->type() == Pin::TYPE_1 && gear->type() == Gear::TYPE_SMALL) {
      // A small gear sits loose on a type-1 pin and falls off when let go.
      takeOffPin(*gear, _currentPin);
      // The pin has to be released before this call, since dropGear resets attachedToPin but
      // neither the size entry nor the registration.
      dropGear(gear);
    } else {
      stickGearToPin(gear, _currentPin);
      // Index 0 puts a settled gear beneath the others in the box, while a dropped one is added on
      // top.
      _gearsBox->addChildAt(gear, 0);
    }
  }
  endDrag();
}

void GearsGame::endDrag() {
  _dragged.reset();
  _currentPin = -1;
  removeStageListeners();
}

void GearsGame::removeStageListeners() {
  if (!_listening) return;
  _listening = false;
  if (auto* stage = runtime::Stage::current()) {
    stage->removeEventListener(runtime::MouseEvent::MOUSE_UP, this, &GearsGame::onStageUp);
    stage->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &GearsGame::onStageMove);
  }
}

void GearsGame::dropGear(const std::shared_ptr<Gear>& gear) {
  const double target = homeRow(gear->type());
  const double span = gear->dragRect() ? gear->dragRect()->height : 0;
  // Time grows with the distance: 240 down a rectangle 480 high takes 0.5 * 240 / 480 = 0.25
  // seconds. Without a drag rectangle, or when already on the row, the time is 0 and the gear is
  // placed at once.
  const double seconds = span > 0 ? 0.5 * std::abs(target - gear->y()) / span : 0;
  gear->attachedToPin = -1;
  _gearsBox->addChild(gear);
  if (seconds <= 0) {
    gear->setY(static_cast<float>(target));
    S::play(kLandSound, kGroup);
    return;
  }
  runtime::TweenOptions options;
  options.ease = runtime::Ease::CircIn;
  options.owner = lifeToken();
  options.onComplete = [] { S::play(kLandSound, kGroup); };
  runtime::Tween::to(gear, seconds, {{runtime::TweenProperty::Y, static_cast<float>(target)}},
                     options);
}

void GearsGame::dispose() {
  S::stop(kSolvedSound, kGroup);
  onGameFinished = nullptr;
  onAnimationFinished = nullptr;
  setAnimate(false);
  setActive(false);
  removeStageListeners();
  for (const auto& gear : _gears) {
    if (!gear) continue;
    // A gear may still be falling at this point; its tween is stopped before the gear is reset.
    runtime::Tween::killTweensOf(*gear);
    gear->dispose();
  }
  _dragged.reset();
}

}  // namespace umbrakor::game
