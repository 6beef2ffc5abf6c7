/*
 * Shifts a clip away from its starting position in proportion to the x and y given to update.
 */
#include "game/control/PerspectiveObject.h"

namespace umbrakor::game {

void PerspectiveObject::init(const std::shared_ptr<runtime::DisplayObject>& clip, double factor) {
  reference_ = clip;
  referenceName_ = clip ? clip->name() : "";
  if (factor != -1) mnoznik_ = factor;
  if (clip) startPoint_ = Point{clip->x(), clip->y()};
}

void PerspectiveObject::update(double x, double y, double maxShift) {
  const auto clip = reference_.lock();
  if (!clip || !startPoint_ || !(mnoznik_ > 0)) return;
  // Counted from startPoint_, so repeated updates don't add up: start 100, x 0.5, maxShift 20 and
  // mnoznik_ 2 give 80.
  clip->setX(static_cast<float>(startPoint_->x - x * maxShift * mnoznik_));
  clip->setY(static_cast<float>(startPoint_->y + y * maxShift * mnoznik_));
}

void PerspectiveObject::dispose() {
  reference_.reset();
  referenceName_.clear();
  mnoznik_ = 0;
  startPoint_.reset();
}

}  // namespace umbrakor::game
