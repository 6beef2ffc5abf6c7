#pragma once
// The vignette frame ("winieta") around the screen: normal or wide.

namespace umbrakor::game {

class IWinieta {
 public:
  virtual ~IWinieta() = default;
  /// Redraws the frame for the new state.
  virtual void setState(int value) = 0;
  [[nodiscard]] virtual int state() const = 0;
};

}  // namespace umbrakor::game
