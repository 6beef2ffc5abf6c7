/*
 * Places a gear and turns its wheel. A drag writes the free position through setPosition, while
 * showAt moves only the picture, so the two can differ while a gear sits on a pin. Turning adds a
 * share of the tooth pitch per frame, either step by step in rotate or in one go in setAngle.
 */
#include "game/view/screens/screen_01/puzzle/Gear.h"

#include <algorithm>
#include <array>

#include "game/utils/NumberText.h"

namespace umbrakor::game {

namespace {
// Ten, six and five teeth: a tooth pitch is 36, 60 and 72 degrees.
constexpr std::array<double, 3> kStepAngles{36, 60, 72};
constexpr const char* kWheel = "kolo";
}  // namespace

Gear::Gear() { addHooks(); }

Gear::Gear(const runtime::ClipInit& init) : MovieClip(init) { addHooks(); }

void Gear::addHooks() {
  addHook("type", [this](const std::string& arg) {
    _type = std::clamp(NumberText::intOf(arg), TYPE_BIG, TYPE_SMALL);
  });
}

double Gear::stepAngle(int type) {
  // Types start at 1 and the table at 0: type 2 reads entry 1, 60 degrees.
  return kStepAngles.at(static_cast<std::size_t>(std::clamp(type, TYPE_BIG, TYPE_SMALL) - 1));
}

runtime::DisplayObject& Gear::wheel() {
  auto found = child(kWheel);
  // Without a "kolo" child the whole gear turns, and angle() falls back the same way.
  return found ? *found : *this;
}

void Gear::setDragRect(const Rect& area) {
  if (_dragRect) return;
  const double halfW = width() / 2;
  const double halfH = height() / 2;
  // A gear 100 wide and 80 high in an area {40, 90, 945, 560} gets {90, 130, 845, 480}. An area
  // smaller than the gear gives size 0, never a negative range for clamp.
  _dragRect = Rect{area.x + halfW, area.y + halfH, std::max(0.0, area.width - 2 * halfW),
                   std::max(0.0, area.height - 2 * halfH)};
}

void Gear::setPosition(double px, double py) {
  if (_dragRect) {
    px = std::clamp(px, _dragRect->x, _dragRect->x + _dragRect->width);
    py = std::clamp(py, _dragRect->y, _dragRect->y + _dragRect->height);
  }
  _position = Point{px, py};
  showAt(*_position);
}

void Gear::showAt(Point point) {
  setX(static_cast<float>(point.x));
  setY(static_cast<float>(point.y));
}

void Gear::setDragable(bool value) {
  _dragable = value;
  setButtonMode(value);
}

void Gear::setAngle(double angle, int count, int dir, double speed) {
  direction = dir;
  // For type 1 at speed 0.1, ten frames from -6 in direction 1 give -6 + 36 * 0.1 * 10 = 30
  // degrees.
  setWheelAngle(angle + dir * stepAngle(_type) * speed * count);
}

void Gear::rotate(double speed) { setWheelAngle(angle() + direction * stepAngle(_type) * speed); }

double Gear::angle() const {
  auto found = child(kWheel);
  return found ? found->rotation() : rotation();
}

void Gear::setWheelAngle(double degrees) { wheel().setRotation(static_cast<float>(degrees)); }

void Gear::dispose() {
  _dragRect.reset();
  _position.reset();
  setDragable(false);
  isRotating = false;
}

}  // namespace umbrakor::game
