#include "game/control/AccController.h"

#include <algorithm>

#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenController.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/MathUtils.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {

using runtime::MouseEvent;

double clampTo(double value, double limit) { return std::clamp(value, -limit, limit); }

}  // namespace

AccController::AccController(IModel* model) : model_(model) {}

// The display root's listeners lapse with this controller's life token.
AccController::~AccController() = default;

void AccController::init(runtime::Stage* stage) { stage_ = stage; }

void AccController::setPaused(bool value) {
  paused_ = value;
  if (value) stageMoved_ = false;
}

void AccController::setUseAccelerometer(bool value) {
  if (value == useAccelerometer_) return;
  useAccelerometer_ = value;
  if (value) {
    if (stage_ != nullptr && !downHandlerAdded_) {
      stage_->addEventListener(MouseEvent::MOUSE_DOWN, this, &AccController::onMouseDown);
      downHandlerAdded_ = true;
    }
    return;
  }
  stageMoved_ = false;
  if (stage_ != nullptr) {
    stage_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &AccController::onMouseDown);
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

void AccController::onMouseDown(MouseEvent& event) {
  handlePress({event.stageX(), event.stageY()});
}
void AccController::onMouseMove(MouseEvent& event) { handleMove({event.stageX(), event.stageY()}); }
void AccController::onMouseUp(MouseEvent& /*event*/) { handleRelease(); }

void AccController::handlePress(Point pointer) {
  if (paused_) return;
  stageMoved_ = false;
  listenForDrag(true);
  downStartPoint_ = pointer;
  startX_ = pointer.x;
}

void AccController::handleMove(Point pointer) {
  if (paused_ || !dragListening_) return;
  const double s = maxShift();
  if (!stageMoved_ && MathUtils::fastABS(pointer.x - startX_) >= MIN_MOVE_DIFF) {
    stageMoved_ = true;
    if (screenTakesInput()) {
      setScreenInput(false);
      mouseMoveBlockedScreen_ = true;
    }
  }
  if (!refpoint_) {
    refpoint_ = Point{0, 0};
  } else {
    refpoint_->x -= (pointer.x - downStartPoint_.x) * s / DRAG_DIVISOR;
    refpoint_->y += (pointer.y - downStartPoint_.y) * s / DRAG_DIVISOR;
  }
  refpoint_->x = clampTo(refpoint_->x, s);
  refpoint_->y = clampTo(refpoint_->y, s);
  updateLayers(s != 0 ? refpoint_->x / s : 0, 0);
  downStartPoint_ = pointer;
}

void AccController::handleRelease() {
  listenForDrag(false);
  downStartPoint_ = Point{0, 0};
  if (mouseMoveBlockedScreen_) {
    setScreenInput(true);
    mouseMoveBlockedScreen_ = false;
  }
}

void AccController::updateAccWithPoint(std::optional<Point> pt, double shift) {
  const double largest = maxShift();
  if (std::isnan(shift)) shift = largest;
  const Point p = pt.value_or(Point{-largest, 0});
  refpoint_ = Point{clampTo(p.x, shift), clampTo(p.y, shift)};
  updateLayers(shift != 0 ? refpoint_->x / shift : 0, 0);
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
  refpoint_.reset();
}

void AccController::removeUpdater(const std::shared_ptr<IAccUpdatable>& updater) {
  if (!updaters_) return;
  const auto it = std::find(updaters_->begin(), updaters_->end(), updater);
  if (it != updaters_->end()) updaters_->erase(it);
  setUseAccelerometer(!updaters_->empty());
}

void AccController::clean() {
  if (!updaters_) return;
  updaters_.reset();
}

double AccController::positionX() const { return std::isnan(positionX_) ? 0 : positionX_; }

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
