/*
 * A string of four flags drives the screws and the lid. A press is put to onScrewClicked, an
 * accepted screw plays, and its STEP_OUT report makes update compare currentState with the lid's
 * poses. This class writes currentState only in init, so whoever accepts a press must have set
 * that screw's flag before STEP_OUT arrives, or the lid will not react.
 */
#include "game/view/screens/screen_01/box/Pokrywa.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/S.h"
#include "game/view/screens/screen_01/box/Cover.h"
#include "game/view/screens/screen_01/box/Screw.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::game {

namespace {
// True for three flags set: "1101" has three, so only sroba_3 still holds; "1001" and "1111" give
// false.
bool oneLeft(const std::string& flags) {
  return std::count(flags.begin(), flags.end(), '1') == Pokrywa::SCREWS - 1;
}
}  // namespace

Pokrywa::Pokrywa() { setUp(); }

Pokrywa::Pokrywa(const runtime::ClipInit& init) : ClipBox(init) { setUp(); }

void Pokrywa::setUp() {
  setNeedsFullConfig(false);
  for (int i = 0; i < SCREWS; ++i) {
    _screws.at(static_cast<std::size_t>(i)) = childAs<Screw>(fmt::format("sroba_{}", i + 1));
  }
  _lid = childAs<Cover>("wieko");
}

std::string Pokrywa::validFlags(const std::string& flags) {
  // Both length and characters must fit: "111" and "11x1" each become "0000", which keeps the
  // indexed reads in init within range.
  const bool valid = flags.size() == SCREWS && std::all_of(flags.begin(), flags.end(), [](char c) {
                       return c == '0' || c == '1';
                     });
  return valid ? flags : NONE_OUT;
}

std::shared_ptr<Screw> Pokrywa::screw(int index) const {
  return _screws.at(static_cast<std::size_t>(index));
}

void Pokrywa::init(const std::string& flags) {
  currentState = validFlags(flags);
  for (int i = 0; i < SCREWS; ++i) {
    auto& screw = _screws.at(static_cast<std::size_t>(i));
    if (!screw) continue;
    if (currentState.at(static_cast<std::size_t>(i)) == '1') {
      if (auto* parent = screw->parent()) parent->removeChild(*screw);
      screw->dispose();
      screw.reset();
      continue;
    }
    screw->setButtonMode(true);
    screw->id = i;
    screw->addEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &Pokrywa::onScrewDown);
  }
  // A state of "1111" also goes through here: the lid then falls and reports through onOpened, as
  // the animate argument matters only for the tilt.
  if (currentState != NONE_OUT) update(false);
}

void Pokrywa::onScrewDown(runtime::Event& event) {
  auto hold = shared();
  std::shared_ptr<Screw> pressed;
  for (const auto& screw : _screws) {
    if (screw && event.currentTarget() == screw.get()) pressed = screw;
  }
  // A refused press leaves the listener in place, so the same screw can be tried again; an
  // accepted one loses it below and cannot be pressed twice.
  if (!pressed || !onScrewClicked || !onScrewClicked(pressed->id)) return;
  pressed->unscrew();
  pressed->onUnsrewFinished = [this](Screw& screw, int step) { screwStep(screw, step); };
  pressed->removeEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &Pokrywa::onScrewDown);
  pressed->setButtonMode(false);
}

void Pokrywa::screwStep(Screw& screw, int step) {
  if (step == Screw::STEP_OUT) {
    update(true);
    return;
  }
  screw.stop();
  for (auto& held : _screws) {
    if (held.get() != &screw) continue;
    // The extra reference keeps the screw alive after its slot is emptied, so it can still be
    // disposed.
    auto keep = held;
    if (auto* parent = keep->parent()) parent->removeChild(*keep);
    held.reset();
    keep->dispose();
  }
}

void Pokrywa::update(bool animate) {
  if (!_lid) return;
  if (currentState == ALL_OUT) {
    _lid->onFinished = [this] { fallComplete(); };
    _lid->setEnabled(false);
    _lid->fall();
    return;
  }
  // The tilt starts only from frame 1, so a lid that has already moved is not sent back. For
  // "1101" the label is "s1101", or "s1101_stop" when the pose is shown without the movement.
  if (_lid->currentFrame() != 1 || !oneLeft(currentState)) return;
  if (animate) {
    _lid->gotoAndPlay("s" + currentState);
  } else {
    _lid->moveToFrame("s" + currentState + "_stop");
  }
  S::play("01_puzzle_wieko_przechylenie", "1");
}

void Pokrywa::fallComplete() {
  auto hold = shared();
  // Emptying _lid first makes any repeated finish return at the null check, so onOpened runs once
  // per lid.
  auto lid = std::exchange(_lid, nullptr);
  if (!lid) return;
  if (auto* parent = lid->parent()) parent->removeChild(*lid);
  lid->onFinished = nullptr;
  if (auto callback = onOpened) callback();
}

void Pokrywa::dispose() {
  for (const auto& screw : _screws) {
    if (!screw) continue;
    screw->removeEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &Pokrywa::onScrewDown);
    screw->onUnsrewFinished = nullptr;
  }
  onScrewClicked = nullptr;
  onOpened = nullptr;
  if (_lid) _lid->onFinished = nullptr;
  ClipBox::dispose();
}

}  // namespace umbrakor::game
