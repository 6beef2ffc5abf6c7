#pragma once
// A listener of the per-frame service.

namespace umbrakor::game {

class IFrameUpdatable {
 public:
  virtual ~IFrameUpdatable() = default;
  virtual void frameUpdate() = 0;
};

}  // namespace umbrakor::game
