#pragma once
// One-shot timers on the host's clock: a callback after a delay, lapsing with its owner and
// cancellable through the handle. Due timers run between frames.

#include <functional>
#include <memory>

#include "runtime/core/Lifetime.h"

namespace umbrakor::runtime {

struct TimerEntry;

class Timer {
 public:
  class Handle {
   public:
    Handle() = default;
    /// Cancels the call if it has not come yet.
    void cancel();
    [[nodiscard]] bool pending() const;

   private:
    friend class Timer;
    explicit Handle(const std::shared_ptr<TimerEntry>& entry) : entry_(entry) {}
    std::weak_ptr<TimerEntry> entry_;
  };

  /// Calls `callback` once, `seconds` from now, unless cancelled or its owner is gone.
  static Handle after(double seconds, const LifeToken& owner, std::function<void()> callback);
};

}  // namespace umbrakor::runtime
