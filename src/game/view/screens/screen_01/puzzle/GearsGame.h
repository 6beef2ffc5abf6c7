#pragma once
// The gears puzzle inside the cell's mechanism box. A driver turns by itself; the player drags
// five gears onto nine pins. A gear turns when every earlier link of one of the three chains
// holds a gear of the right size, each against the one before; the pins holding exactly the
// solution's sizes solve it, which sets the output gear turning and slides the bar.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IDisposable.h"
#include "game/interfaces/IFrameUpdatable.h"
#include "game/view/screens/screen_01/puzzle/Gear.h"
#include "game/view/screens/screen_01/puzzle/Pair.h"
#include "game/view/screens/screen_01/puzzle/Pin.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace umbrakor::runtime {
class Event;
}

namespace umbrakor::game {

class StepAnimation;

class GearsGame : public runtime::MovieClip, public IFrameUpdatable, public IDisposable {
 public:
  static constexpr int PINS = 9;
  static constexpr int GEARS = 5;
  static constexpr double STICK_DISTANCE = 20;
  static constexpr double SPEED = 0.1;
  static constexpr const char* GOOD = "122130000";
  static constexpr double END_GEAR_ANGLE = 32;
  static constexpr Rect AREA{40, 90, 945, 560};

  GearsGame();
  explicit GearsGame(const runtime::ClipInit& init);
  GearsGame(const GearsGame&) = delete;
  GearsGame& operator=(const GearsGame&) = delete;
  ~GearsGame() override;

  [[nodiscard]] bool animate() const { return _animate; }
  void setAnimate(bool value);
  [[nodiscard]] bool active() const { return _active; }
  void setActive(bool value);

  std::function<void()> onGameFinished;
  std::function<void()> onAnimationFinished;

  void frameUpdate() override;
  void dispose() override;

  // ---- what tests and the box look at --------------------------------------------------------
  [[nodiscard]] int count() const { return _count; }
  [[nodiscard]] std::string pinsText() const;
  [[nodiscard]] std::shared_ptr<Gear> gear(int index) const;
  [[nodiscard]] std::shared_ptr<Pin> pin(int id) const;
  [[nodiscard]] std::shared_ptr<Gear> registeredOn(int pin) const;
  [[nodiscard]] const std::shared_ptr<Gear>& startGear() const { return _startGear; }
  [[nodiscard]] const std::shared_ptr<Gear>& endGear() const { return _endGear; }
  [[nodiscard]] Point pinPoint(int id) const { return _pinPoints.at(static_cast<std::size_t>(id)); }
  [[nodiscard]] double homeRow(int type) const;

 private:
  void build();
  void onGearDown(runtime::Event& event);
  void onStageMove(runtime::Event& event);
  void onStageUp(runtime::Event& event);
  void moveStep(Point pointer);
  void takeOffPin(Gear& gear, int pinId);
  void stickGearToPin(const std::shared_ptr<Gear>& gear, int pinId);
  void checkIfFinished();
  void setGearsRotation();
  void dropGear(const std::shared_ptr<Gear>& gear);
  void endDrag();
  void removeStageListeners();
  void barFinished();
  [[nodiscard]] Point pointerIn(runtime::Event& event) const;

  std::array<std::shared_ptr<Pin>, PINS> _pins{};
  std::array<std::shared_ptr<Gear>, GEARS> _gears{};
  std::array<Point, PINS> _pinPoints{};
  std::array<double, 3> _homeRows{};
  std::vector<std::vector<Pair>> _chains;
  std::optional<std::array<int, PINS>> _setPins;
  std::optional<std::array<std::shared_ptr<Gear>, PINS>> _registered;
  std::shared_ptr<Gear> _startGear;
  std::shared_ptr<Gear> _endGear;
  std::shared_ptr<StepAnimation> _bar;
  std::shared_ptr<runtime::Sprite> _pinsBox;
  std::shared_ptr<runtime::Sprite> _gearsBox;
  std::shared_ptr<Gear> _dragged;
  Point _grab;
  int _currentPin = -1;
  int _count = 0;
  bool _animate = false;
  bool _active = false;
  bool _listening = false;
};

}  // namespace umbrakor::game
