#pragma once
// The next-frame service: calls queued now run at the next frame-constructed notification, first
// in, first out. Calls queued while the queue runs wait one more frame.

#include <deque>
#include <functional>
#include <tuple>
#include <utility>

#include "runtime/core/Lifetime.h"
#include "runtime/display/events/Event.h"

namespace umbrakor::runtime {
class Stage;
}

namespace umbrakor::game {

class FrameController : public runtime::LifetimeOwner {
 public:
  static FrameController& getInstance();
  static void destroyForTests();

  /// Each call replaces the display root held.
  void init(runtime::Stage* stage);

  /// Queues `function(arguments...)` for the next frame.
  template <class F, class... A>
  void addNextFrameFunction(F&& function, A&&... arguments) {
    enqueue({}, [f = std::forward<F>(function),
                 args = std::make_tuple(std::forward<A>(arguments)...)]() mutable {
      std::apply(f, args);
    });
  }
  /// The same, lapsing with `owner` when that dies first.
  void addNextFrameFunctionFor(const runtime::LifeToken& owner, std::function<void()> call) {
    enqueue(owner, std::move(call));
  }
  [[nodiscard]] std::size_t pending() const { return queue_.size(); }

  FrameController();
  ~FrameController() override;
  FrameController(const FrameController&) = delete;
  FrameController& operator=(const FrameController&) = delete;

 private:
  struct Call {
    runtime::LifeToken owner;
    std::function<void()> function;
  };
  void enqueue(runtime::LifeToken owner, std::function<void()> call);
  void onFrameConstructed(runtime::Event& event);

  runtime::Stage* stage_ = nullptr;
  std::deque<Call> queue_;
  bool hooked_ = false;
};

}  // namespace umbrakor::game
