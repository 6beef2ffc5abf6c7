#pragma once
// The parallax controller ("acc" for the accelerometer it once followed): moves the screen's
// layers sideways while the player drags anywhere on the display, and tells the tap buttons
// whether the press in progress has become a drag.
//
// The drag mode is the one in force. The tilt mode, kept for devices where the view should follow
// the device's motion sensor (or the pointer or arrow keys standing in for it), is selected by
// clearing `clickAndMove` before the input is switched on. Pausing it or switching its input off
// also forgets the drag flag, so buttons opened while paused (a popup, the menu) never take their
// first tap for the end of a drag.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "game/interfaces/IAccController.h"
#include "game/interfaces/IFrameUpdatable.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/events/MouseEvent.h"
#include "runtime/host/MotionSensor.h"

namespace umbrakor::runtime {
class Stage;
}

namespace umbrakor::game {

class IModel;
class AccelerometerVO;

class AccController : public IAccController, public IFrameUpdatable, public runtime::LifetimeOwner {
 public:
  static inline bool clickAndMove = true;
  static inline bool useKeyboard = false;
  static constexpr double MIN_MOVE_DIFF = 10;
  static constexpr double DRAG_DIVISOR = 300;
  // Tilt mode: weight of a new reading in the low-pass filter, the pixels a target must move by
  // to be taken, and the pixels per frame of a held arrow key.
  static constexpr double LOW_FILTER = 0.15;
  static constexpr double MIN_PIX = 1;
  static constexpr double KEY_STEP = 20;

  explicit AccController(IModel* model);
  ~AccController() override;
  AccController(const AccController&) = delete;
  AccController& operator=(const AccController&) = delete;

  /// Keeps the display root, whose pointer events drive the drag, and takes the host's motion
  /// sensor when it has one that gives readings.
  void init(runtime::Stage* stage);
  /// As above with the given sensor (null: none).
  void init(runtime::Stage* stage, runtime::MotionSensor* sensor);
  /// A motion sensor was found by `init`; without one the tilt mode simulates it.
  [[nodiscard]] bool hasSensor() const { return accelerometer_ != nullptr; }

  [[nodiscard]] bool paused() const override { return paused_; }
  void setPaused(bool value) override;
  void updateAccWithPoint(std::optional<Point> pt = std::nullopt, double shift = NAN) override;
  void addUpdater(const std::shared_ptr<IAccUpdatable>& updater) override;
  [[nodiscard]] double positionX() const override;
  void removeUpdater(const std::shared_ptr<IAccUpdatable>& updater) override;
  void clean() override;
  [[nodiscard]] bool stageMoved() const override;

  [[nodiscard]] bool useAccelerometer() const { return useAccelerometer_; }
  void setUseAccelerometer(bool value);
  [[nodiscard]] bool isRunning() const { return useAccelerometer_ && !paused_; }
  /// Desktop only: puts the view where the pointer stands across the screen.
  void setPositionToMouse();
  /// The tilt mode's per-frame step.
  void frameUpdate() override;
  /// Keeps a sensor reading for the next frame.
  void accelerometerUpdateHandler(const runtime::MotionReading& reading);

  // The drag steps, in display-root pixels; the display root's pointer events call them.
  void handlePress(Point pointer);
  void handleMove(Point pointer);
  void handleRelease();

 private:
  struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
  };

  void onMouseDown(runtime::MouseEvent& event);
  void onMouseMove(runtime::MouseEvent& event);
  void onMouseUp(runtime::MouseEvent& event);
  void listenForDrag(bool on);
  void listenForTilt(bool on);
  void onFirstMouseMove(runtime::MouseEvent& event);
  [[nodiscard]] Point tiltReading();
  [[nodiscard]] Point pointerReading(Point pointer) const;
  [[nodiscard]] AccelerometerVO& tilt();
  void updateLayers(double position, double y);
  [[nodiscard]] double maxShift() const;
  void setScreenInput(bool enabled);
  [[nodiscard]] bool screenTakesInput() const;

  IModel* model_;  ///< not owned: the model owns this controller
  runtime::Stage* stage_ = nullptr;
  std::optional<std::vector<std::shared_ptr<IAccUpdatable>>> updaters_;
  bool useAccelerometer_ = false;
  bool paused_ = false;
  std::optional<Point> refpoint_;
  Point downStartPoint_;
  double startX_ = 0;
  bool stageMoved_ = false;
  double positionX_ = NAN;
  bool downHandlerAdded_ = false;
  bool dragListening_ = false;
  bool mouseMoveBlockedScreen_ = false;

  // Tilt mode.
  runtime::MotionSensor* accelerometer_ = nullptr;  ///< not owned: the host owns its sensor
  std::unique_ptr<AccelerometerVO> ownTilt_;  ///< settings used when the model has no configuration
  Vector3 accVector_;
  Vector3 filterVector_;
  double stageX_ = 0;
  double stageY_ = 0;
  int keyDirection_ = 0;  ///< -1, 0 or +1 while an arrow key is held; no key listener sets it yet
  int currentFrame_ = 0;
  int frameUpdateCount_ = 1;
  bool tiltListening_ = false;
  bool firstMoveListening_ = false;
  bool frameListening_ = false;
};

}  // namespace umbrakor::game
