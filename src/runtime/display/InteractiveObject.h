#pragma once
// A display object that can take pointer input itself (switched by mouseEnabled).

#include "runtime/display/DisplayObject.h"

namespace umbrakor::runtime {

class InteractiveObject : public DisplayObject {
 public:
  [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

 private:
  bool mouseEnabled_ = true;
};

}  // namespace umbrakor::runtime
