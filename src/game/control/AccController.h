#pragma once
// The parallax controller ("acc" for the accelerometer it once followed): moves the screen's
// layers sideways while the player drags anywhere on the display, and tells the tap buttons
// whether the press in progress has become a drag.
//
// The drag mode is the one in force. Pausing it or switching its input off also forgets the drag
// flag, so buttons opened while paused (a popup, the menu) never take their first tap for the end
// of a drag.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "game/interfaces/IAccController.h"
#include "game/interfaces/IFrameUpdatable.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::runtime {
class Stage;
}

namespace umbrakor::game {

class IModel;

class AccController : public IAccController, public IFrameUpdatable, public runtime::LifetimeOwner {
 public:
  static inline bool clickAndMove = true;
  static inline bool useKeyboard = false;
  static constexpr double MIN_MOVE_DIFF = 10;
  static constexpr double DRAG_DIVISOR = 300;

  explicit AccController(IModel* model);
  ~AccController() override;
  AccController(const AccController&) = delete;
  AccController& operator=(const AccController&) = delete;

  /// Keeps the display root, whose pointer events drive the drag.
  void init(runtime::Stage* stage);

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
  /// The tilt mode's per-frame step; the tilt mode is never switched on in this edition.
  void frameUpdate() override {}

  // The drag steps, in display-root pixels; the display root's pointer events call them.
  void handlePress(Point pointer);
  void handleMove(Point pointer);
  void handleRelease();

 private:
  void onMouseDown(runtime::MouseEvent& event);
  void onMouseMove(runtime::MouseEvent& event);
  void onMouseUp(runtime::MouseEvent& event);
  void listenForDrag(bool on);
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
};

}  // namespace umbrakor::game
