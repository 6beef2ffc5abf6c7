#pragma once
// A container that can be a button: it may name a hit area that replaces its own drawing for
// the pointer, and may show the hand cursor.

#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace umbrakor::runtime {

class Sprite : public DisplayObjectContainer {
 public:
  /// The object whose drawing stands in for this one's, hidden or not; null for none.
  [[nodiscard]] DisplayObjectPtr hitArea() const { return hitArea_.lock(); }
  void setHitArea(const DisplayObjectPtr& area) { hitArea_ = area; }
  [[nodiscard]] bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool on) { buttonMode_ = on; }

 private:
  std::weak_ptr<DisplayObject> hitArea_;
  bool buttonMode_ = false;
};

}  // namespace umbrakor::runtime
