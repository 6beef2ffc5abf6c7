/*
 * Turns drags or tilt readings into a sideways position from -1 to 1 and hands it to the
 * registered layers. In drag mode a press hooks the move and release listeners, moves add up in
 * refpoint_, and the release unhooks them; in tilt mode a per-frame step filters the latest
 * reading. Both modes end in updateLayers, which records the position before passing it on. The
 * first layer added switches the input on and removing the last one switches it off, and
 * clickAndMove is read at the moment of switching on.
 */
#include "game/control/AccController.h"

#include <algorithm>
#include <numbers>

#include "game/control/FrameTicker.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenController.h"
#include "game/model/GameModel.h"
#include "game/params/ScreenSize.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/MathUtils.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {

using runtime::MouseEvent;

// The limit must not be negative: std::clamp needs its lower bound at or below the upper one.
double clampTo(double value, double limit) { return std::clamp(value, -limit, limit); }

// The tilt that the pointer's distance from the centre stands for, at the screen's edges.
constexpr Point SIMULATED_TILT{0.3, 0.2};

Point pointerOf(const runtime::Stage& stage) {
  const auto pointer = stage.pointer();
  return {pointer.x, pointer.y};
}

/// value / full, limited to -1 .. 1; a full tilt of 0 gives 0 rather than a division by zero.
double shareOf(double value, double full) {
  return full != 0 ? std::clamp(value / full, -1.0, 1.0) : 0;
}

}  // namespace

AccController::AccController(IModel* model) : model_(model) {}

// The display root's listeners lapse with this controller's life token.
AccController::~AccController() = default;

void AccController::init(runtime::Stage* stage) {
  init(stage, stage != nullptr ? stage->host().motionSensor() : nullptr);
}

// Has to run before the first layer is added: the press listener is hooked only if a stage is
// present when the input goes on, and switching it on again returns early. A sensor that is not
// available counts as none.
void AccController::init(runtime::Stage* stage, runtime::MotionSensor* sensor) {
  stage_ = stage;
  accelerometer_ = sensor != nullptr && sensor->available() ? sensor : nullptr;
  if (accelerometer_ != nullptr) accelerometer_->setUpdateInterval(tilt().updateTime);
}

void AccController::setPaused(bool value) {
  paused_ = value;
  if (value) stageMoved_ = false;
}

// A call with the current value changes nothing, so addUpdater may repeat it for each new layer
// without hooking the listeners twice.
void AccController::setUseAccelerometer(bool value) {
  if (value == useAccelerometer_) return;
  useAccelerometer_ = value;
  if (value && !clickAndMove) {
    listenForTilt(true);
    return;
  }
  if (value) {
    if (stage_ != nullptr && !downHandlerAdded_) {
      stage_->addEventListener(MouseEvent::MOUSE_DOWN, this, &AccController::onMouseDown);
      downHandlerAdded_ = true;
    }
    return;
  }
  // Both modes' registrations are undone, so the mode may be changed while the input is off.
  listenForTilt(false);
  stageMoved_ = false;
  if (stage_ != nullptr) {
    stage_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &AccController::onMouseDown);
    // The release listener stays on: if a drag is under way, its release still reaches
    // handleRelease, which unhooks it and gives the screen its input back.
    stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &AccController::onMouseMove);
  }
  downHandlerAdded_ = false;
  downStartPoint_ = Point{0, 0};
}

void AccController::listenForDrag(bool on) {
  dragListening_ = on;
  if (stage_ == nullptr) return;
  if (on) {
    stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &AccController::onMouseMove);
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &AccController::onMouseUp);
  } else {
    stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &AccController::onMouseMove);
    stage_->removeEventListener(MouseEvent::MOUSE_UP, this, &AccController::onMouseUp);
  }
}

void AccController::listenForTilt(bool on) {
  if (on) {
    const Point centre = ScreenSize::center();
    stageX_ = centre.x - ScreenSize::marginX;
    stageY_ = centre.y - ScreenSize::marginY;
    currentFrame_ = 0;
    if (accelerometer_ != nullptr) {
      accelerometer_->setListener(lifeToken(), [this](const runtime::MotionReading& reading) {
        accelerometerUpdateHandler(reading);
      });
    }
    // The per-frame work waits for the first pointer move, so an idle start costs nothing.
    if (stage_ != nullptr) {
      stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &AccController::onFirstMouseMove);
      firstMoveListening_ = true;
    }
    tiltListening_ = true;
    return;
  }
  // Switching off comes here from drag mode too, where no tilt listener was hooked.
  if (!tiltListening_) return;
  tiltListening_ = false;
  if (accelerometer_ != nullptr) accelerometer_->removeListener(lifeToken());
  if (firstMoveListening_ && stage_ != nullptr) {
    stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &AccController::onFirstMouseMove);
  }
  firstMoveListening_ = false;
  if (frameListening_) FrameTicker::getInstance().removeListener(this);
  frameListening_ = false;
}

void AccController::onFirstMouseMove(MouseEvent& /*event*/) {
  if (!firstMoveListening_) return;
  firstMoveListening_ = false;
  if (stage_ != nullptr) {
    stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &AccController::onFirstMouseMove);
  }
  FrameTicker::getInstance().addListener(this);
  frameListening_ = true;
}

void AccController::accelerometerUpdateHandler(const runtime::MotionReading& reading) {
  accVector_ = Vector3{reading.x, reading.y, reading.z};
}

void AccController::frameUpdate() {
  if (paused_) return;
  ++currentFrame_;
  if (accelerometer_ != nullptr && currentFrame_ % frameUpdateCount_ != 0) return;
  const Point reading = tiltReading();
  filterVector_.x = LOW_FILTER * reading.x + (1 - LOW_FILTER) * filterVector_.x;
  filterVector_.y = LOW_FILTER * reading.y + (1 - LOW_FILTER) * filterVector_.y;
  filterVector_.z = LOW_FILTER * accVector_.z + (1 - LOW_FILTER) * filterVector_.z;

  auto& settings = tilt();
  double y = filterVector_.y;
  if (accelerometer_ != nullptr) {
    // The device rests tilted towards the player: measure the pitch from that angle.
    const double degrees = std::atan2(filterVector_.y, filterVector_.z) * 180 / std::numbers::pi;
    // With y and z equal and positive the pitch is 45 degrees; against a tiltCenter.y of 27 this
    // gives (45 - 27) / 180 = 0.1.
    y = (degrees - settings.tiltCenter.y) / 180;
  }
  const Point target{shareOf(filterVector_.x, settings.tiltMax.x) * settings.shiftMax.x,
                     shareOf(y, settings.tiltMax.y) * settings.shiftMax.y};
  // Shifts of a pixel or less are sensor noise: taking them would make the layers shiver.
  if (MathUtils::fastABS(target.x - settings.newPoint.x) > MIN_PIX) settings.newPoint.x = target.x;
  // The comparison is with the last target taken, so a slow tilt still gets through: from 10, a
  // target of 10.6 is ignored but 11.2 is taken.
  if (MathUtils::fastABS(target.y - settings.newPoint.y) > MIN_PIX) settings.newPoint.y = target.y;
  if (settings.newPoint.x == settings.point.x && settings.newPoint.y == settings.point.y) return;
  settings.point = settings.newPoint;
  updateLayers(settings.shiftMax.x != 0 ? settings.point.x / settings.shiftMax.x : 0, 0);
}

Point AccController::tiltReading() {
  if (accelerometer_ != nullptr) return {accVector_.x, accVector_.y};
  if (useKeyboard) {
    ScreenSize::center();  // computes the scaled width on first use
    // Kept at 0 or more, so that the clamp below never gets an upper bound under its lower one.
    const double right = std::max(0.0, ScreenSize::scaledWidth - 2.0 * ScreenSize::marginX);
    stageX_ = std::clamp(stageX_ + KEY_STEP * keyDirection_, 0.0, right);
    return pointerReading({stageX_, stageY_});
  }
  return pointerReading(stage_ != nullptr ? pointerOf(*stage_) : Point{stageX_, stageY_});
}

// Maps the centre to no tilt and the edges to the full simulated one: with centre.x at 500, a
// pointer at 750 gives (1.5 - 1) * 0.3 = 0.15 and one at 0 gives -0.3. The y sign is turned
// because screen y grows downwards.
Point AccController::pointerReading(Point pointer) const {
  const double x = std::clamp(pointer.x, 0.0, static_cast<double>(ScreenSize::width));
  const Point centre = ScreenSize::center();
  if (centre.x == 0 || centre.y == 0) return {0, 0};
  return {(x / centre.x - 1) * SIMULATED_TILT.x, -(pointer.y / centre.y - 1) * SIMULATED_TILT.y};
}

void AccController::setPositionToMouse() {
  if (stage_ == nullptr) return;
  // The pointer's tilt is taken as a share of the full tilt, so the screen's edges reach the
  // ends of the shift.
  const Point reading = pointerReading(pointerOf(*stage_));
  const auto& settings = tilt();
  const double s = maxShift();
  updateAccWithPoint(Point{shareOf(reading.x, settings.tiltMax.x) * s,
                           shareOf(reading.y, settings.tiltMax.y) * s});
}

// Returns the live settings, so the points frameUpdate writes land in the model's configuration
// when there is one. It is looked up on each call, so a configuration that arrives later is picked
// up.
AccelerometerVO& AccController::tilt() {
  auto* game = dynamic_cast<GameModel*>(model_);
  if (game != nullptr && game->config() != nullptr) return game->config()->accelerometer;
  if (!ownTilt_) ownTilt_ = std::make_unique<AccelerometerVO>();
  return *ownTilt_;
}

void AccController::onMouseDown(MouseEvent& event) {
  handlePress({event.stageX(), event.stageY()});
}
void AccController::onMouseMove(MouseEvent& event) { handleMove({event.stageX(), event.stageY()}); }
void AccController::onMouseUp(MouseEvent& /*event*/) { handleRelease(); }

void AccController::handlePress(Point pointer) {
  if (paused_) return;
  // The flag outlives the release and is cleared at the next press, so code that handles the
  // release can still tell a drag from a tap.
  stageMoved_ = false;
  listenForDrag(true);
  downStartPoint_ = pointer;
  startX_ = pointer.x;
}

void AccController::handleMove(Point pointer) {
  if (paused_ || !dragListening_) return;
  const double s = maxShift();
  // Measured from the press, and sideways only: pressed at 200, a move to 209 is still a tap and
  // 210 makes it a drag. Moving back does not undo it.
  if (!stageMoved_ && MathUtils::fastABS(pointer.x - startX_) >= MIN_MOVE_DIFF) {
    stageMoved_ = true;
    if (screenTakesInput()) {
      setScreenInput(false);
      // Remembered only if the screen had its input, so the release does not enable a screen that
      // was already disabled before the drag.
      mouseMoveBlockedScreen_ = true;
    }
  }
  if (!refpoint_) {
    refpoint_ = Point{0, 0};
  } else {
    // Adds the step since the last move. Dragging 300 pixels left covers the whole shift from the
    // centre to the limit; with s at 60, a step of 50 pixels gives 10.
    refpoint_->x -= (pointer.x - downStartPoint_.x) * s / DRAG_DIVISOR;
    refpoint_->y += (pointer.y - downStartPoint_.y) * s / DRAG_DIVISOR;
  }
  refpoint_->x = clampTo(refpoint_->x, s);
  refpoint_->y = clampTo(refpoint_->y, s);
  updateLayers(s != 0 ? refpoint_->x / s : 0, 0);
  downStartPoint_ = pointer;
}

// Runs even while paused, so that a pause in mid-drag cannot leave the listeners on or the screen
// without input.
void AccController::handleRelease() {
  listenForDrag(false);
  downStartPoint_ = Point{0, 0};
  if (mouseMoveBlockedScreen_) {
    setScreenInput(true);
    mouseMoveBlockedScreen_ = false;
  }
}

// Without a point the view goes to the -1 end, and a NaN shift stands for the model's largest. The
// position is a share of the shift given: x of 25 with a shift of 50 gives 0.5.
void AccController::updateAccWithPoint(std::optional<Point> pt, double shift) {
  const double largest = maxShift();
  if (std::isnan(shift)) shift = largest;
  const Point p = pt.value_or(Point{-largest, 0});
  refpoint_ = Point{clampTo(p.x, shift), clampTo(p.y, shift)};
  const double position = shift != 0 ? refpoint_->x / shift : 0;
  updateLayers(position, 0);
  // The tilt mode carries on from here rather than springing back to its last reading.
  accVector_ = Vector3{position, 0, 0};
  filterVector_.x = position;
}

void AccController::updateLayers(double position, double y) {
  positionX_ = position;
  if (!updaters_) return;
  const auto layers = *updaters_;  // a layer may remove itself while it moves
  for (const auto& layer : layers) layer->update(position, y, maxShift());
}

void AccController::addUpdater(const std::shared_ptr<IAccUpdatable>& updater) {
  if (!updaters_) updaters_.emplace();
  if (std::find(updaters_->begin(), updaters_->end(), updater) != updaters_->end()) return;
  updaters_->push_back(updater);
  setUseAccelerometer(true);
  // With no reference point, the next drag's first move starts again from the centre.
  refpoint_.reset();
}

void AccController::removeUpdater(const std::shared_ptr<IAccUpdatable>& updater) {
  if (!updaters_) return;
  const auto it = std::find(updaters_->begin(), updaters_->end(), updater);
  if (it != updaters_->end()) updaters_->erase(it);
  setUseAccelerometer(!updaters_->empty());
}

// Leaves the input switched as it was, so a drag is still told from a tap with no layers
// registered.
void AccController::clean() {
  if (!updaters_) return;
  updaters_.reset();
}

double AccController::positionX() const { return std::isnan(positionX_) ? 0 : positionX_; }

// On a desktop a click counts as a tap even if the mouse slid during the press.
bool AccController::stageMoved() const { return !DeviceDetectUtils::isDesktop && stageMoved_; }

double AccController::maxShift() const { return model_ != nullptr ? model_->maxAccShift() : 0; }

bool AccController::screenTakesInput() const {
  auto* screens = model_ != nullptr ? model_->screenController() : nullptr;
  const auto container = screens != nullptr ? screens->screenContainer() : nullptr;
  return container && container->mouseChildren();
}

void AccController::setScreenInput(bool enabled) {
  auto* screens = model_ != nullptr ? model_->screenController() : nullptr;
  if (const auto container = screens != nullptr ? screens->screenContainer() : nullptr) {
    container->setMouseChildren(enabled);
  }
}

}  // namespace umbrakor::game
