#pragma once
// An event sent through an EventDispatcher: its type, whether it bubbles, and where it stands
// on its way through the display path (capture, target, bubble).

#include <string>

namespace umbrakor::runtime {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
 public:
  // The runtime's own types.
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* FRAME_CONSTRUCTED = "frameConstructed";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* SUSPEND = "suspend";
  static constexpr const char* INVOKE = "invoke";
  static constexpr const char* EXITING = "exiting";
  static constexpr const char* RESIZE = "resize";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;
  virtual ~Event() = default;

  [[nodiscard]] const std::string& type() const { return type_; }
  [[nodiscard]] bool bubbles() const { return bubbles_; }
  [[nodiscard]] bool cancelable() const { return cancelable_; }
  /// The object the event was sent to. Valid only during the dispatch.
  [[nodiscard]] EventDispatcher* target() const { return target_; }
  /// The object whose listeners run now.
  [[nodiscard]] EventDispatcher* currentTarget() const { return currentTarget_; }
  [[nodiscard]] EventPhase eventPhase() const { return phase_; }

  /// No further objects on the path get the event; the current one's listeners still run.
  void stopPropagation() { propagationStopped_ = true; }
  /// No further listener at all gets the event.
  void stopImmediatePropagation() {
    propagationStopped_ = true;
    immediateStopped_ = true;
  }
  void preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
  }
  [[nodiscard]] bool isDefaultPrevented() const { return defaultPrevented_; }
  [[nodiscard]] bool propagationStopped() const { return propagationStopped_; }
  [[nodiscard]] bool immediatePropagationStopped() const { return immediateStopped_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  EventPhase phase_ = EventPhase::None;
  bool propagationStopped_ = false;
  bool immediateStopped_ = false;
  bool defaultPrevented_ = false;
};

}  // namespace umbrakor::runtime
