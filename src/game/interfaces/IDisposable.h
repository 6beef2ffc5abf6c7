#pragma once
// Something that releases its listeners, tweens, timers and children when told.

namespace umbrakor::game {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void dispose() = 0;
};

}  // namespace umbrakor::game
