/*
 * Rewrites the shared notification names in place; listeners already added under the old names are
 * not moved, so switch before adding any.
 */
#include "game/params/InteractiveParams.h"

namespace umbrakor::game {

void InteractiveParams::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  TAP = enabled ? "touchTap" : "click";
  DOWN = enabled ? "touchBegin" : "mouseDown";
  UP = enabled ? "touchEnd" : "mouseUp";
  ROLL_OUT = enabled ? "touchRollOut" : "rollOut";
  MOVE = enabled ? "touchMove" : "mouseMove";
  OVER = enabled ? "touchOver" : "mouseOver";
  OUT = enabled ? "touchOut" : "mouseOut";
}

}  // namespace umbrakor::game
