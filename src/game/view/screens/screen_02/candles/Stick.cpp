/*
 * Switches the stick between its lifted, burning and dropped animations, keeping isLitUp and the
 * fire sound in step with them. The close-up calls up() on a press, lightUp() at a burning wick
 * and down() after the fall.
 */
#include "game/view/screens/screen_02/candles/Stick.h"

#include "game/S.h"

namespace umbrakor::game {

namespace {
constexpr const char* kFireSound = "02_podpadalenie_drewienka";
constexpr const char* kGroup = "1";
}  // namespace

Stick::Stick() { setUp(); }

Stick::Stick(const runtime::ClipInit& init) : ClickAndHold(init) { setUp(); }

void Stick::setUp() {
  setNeedsFullConfig(false);
  autoAnimate = false;
  propagateEvents = false;
  useStage = true;
  interactOnRollOut = false;
  stop();
}

void Stick::takeFlamePoint() {
  auto marker = child("flame_point");
  // Only the first marker found sets the point, but any marker found is removed, so it isn't left
  // drawn on the stick.
  if (!flamePoint_ && marker) flamePoint_ = Point{marker->x(), marker->y()};
  if (marker && marker->parent() != nullptr) marker->parent()->removeChild(*marker);
}

void Stick::up() {
  gotoAndPlay("up");
  takeFlamePoint();
}

void Stick::lightUp() {
  gotoAndPlay("flame");
  isLitUp = true;
  takeFlamePoint();
  S::play(kFireSound, kGroup);
}

void Stick::down() {
  gotoAndPlay("drop");
  isLitUp = false;
  S::stop(kFireSound, kGroup);
}

}  // namespace umbrakor::game
