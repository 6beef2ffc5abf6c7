#pragma once
// A pointer event: the one pointer (mouse or first finger) pressed, moved, released, clicked,
// or came over or went out of an object. Coordinates are those of the display root.

#include <string_view>

#include "runtime/display/events/Event.h"

namespace umbrakor::runtime {

class InteractiveObject;

class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";
  // The same moments under their touch names, sent after the mouse ones when a finger is the
  // pointer, for code that listens in touch terms.
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_END = "touchEnd";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_TAP = "touchTap";
  static constexpr const char* TOUCH_OVER = "touchOver";
  static constexpr const char* TOUCH_OUT = "touchOut";
  static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
  static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

  /// The touch name of a mouse event type, or null.
  [[nodiscard]] static const char* touchName(std::string_view mouseType);

  MouseEvent(std::string type, bool bubbles, float stageX, float stageY)
      : Event(std::move(type), bubbles), stageX_(stageX), stageY_(stageY) {}

  [[nodiscard]] float stageX() const { return stageX_; }
  [[nodiscard]] float stageY() const { return stageY_; }
  /// The point in the current target's own coordinates.
  [[nodiscard]] float localX() const;
  [[nodiscard]] float localY() const;
  [[nodiscard]] bool buttonDown() const { return buttonDown_; }
  void setButtonDown(bool down) { buttonDown_ = down; }
  [[nodiscard]] bool touch() const { return touch_; }
  void setTouch(bool touch) { touch_ = touch; }
  /// For over and out: the object the pointer came from or went to, or null.
  [[nodiscard]] InteractiveObject* relatedObject() const { return related_; }
  void setRelatedObject(InteractiveObject* related) { related_ = related; }

 private:
  float stageX_;
  float stageY_;
  bool buttonDown_ = false;
  bool touch_ = false;
  InteractiveObject* related_ = nullptr;
};

}  // namespace umbrakor::runtime
