#pragma once
// One gear of the mechanism box: big (type 1), medium (2) or small (3), as its symbol says on
// its first frame. Turning rotates only its wheel, so the shadow drawn beside it stays put; a
// draggable gear keeps a free position (where the pointer holds it) apart from where it shows.

#include <optional>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class Gear : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr int TYPE_BIG = 1;
  static constexpr int TYPE_MEDIUM = 2;
  static constexpr int TYPE_SMALL = 3;

  Gear();
  explicit Gear(const runtime::ClipInit& init);

  /// Degrees the wheel turns per frame at speed 1, by type: one tooth pitch of each size.
  [[nodiscard]] static double stepAngle(int type);

  [[nodiscard]] int type() const { return _type; }
  void setType(int type) { _type = type; }
  int direction = 1;
  int attachedToPin = -1;
  bool isRotating = false;

  /// Kept from the first call only: the area moved in by half the gear's size on every side.
  void setDragRect(const Rect& area);
  [[nodiscard]] const std::optional<Rect>& dragRect() const { return _dragRect; }
  /// Clamps into the drag rectangle, shows the gear there and records the free position.
  void setPosition(double x, double y);
  [[nodiscard]] Point position() const { return _position.value_or(Point{x(), y()}); }
  void showAt(Point point);

  [[nodiscard]] bool dragable() const { return _dragable; }
  void setDragable(bool value);

  /// The angle it would have after turning `count` frames from `angle` in `dir`.
  void setAngle(double angle, int count, int dir, double speed);
  /// One frame of turning.
  void rotate(double speed);
  [[nodiscard]] double angle() const;
  void setWheelAngle(double degrees);

  void dispose() override;

 private:
  void addHooks();
  [[nodiscard]] runtime::DisplayObject& wheel();

  int _type = TYPE_BIG;
  std::optional<Rect> _dragRect;
  std::optional<Point> _position;
  bool _dragable = false;
};

}  // namespace umbrakor::game
