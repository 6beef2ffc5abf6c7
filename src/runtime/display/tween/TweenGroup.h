#pragma once
// Tweens played together (completing when the last ends) or one after another. An empty group
// completes inside the call that plays it.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/tween/Tween.h"

namespace umbrakor::runtime {

class TweenGroup : public std::enable_shared_from_this<TweenGroup> {
 public:
  enum class Order { Together, Sequence };

  static std::shared_ptr<TweenGroup> create(Order order = Order::Together);

  /// Adds a tween made with Tween::make (not started).
  void add(const TweenPtr& tween);
  /// Plays the tweens; `onComplete` runs when all have ended (at once when there are none).
  void play(std::function<void()> onComplete = {}, LifeToken owner = {});
  /// Kills every tween of the group; the completion never comes.
  void kill();
  [[nodiscard]] bool running() const { return running_; }
  [[nodiscard]] const std::vector<TweenPtr>& tweens() const { return tweens_; }

  explicit TweenGroup(Order order) : order_(order) {}

 private:
  void tweenEnded();
  void startNext();

  Order order_;
  std::vector<TweenPtr> tweens_;
  std::function<void()> onComplete_;
  LifeToken owner_;
  std::size_t next_ = 0;
  std::size_t ended_ = 0;
  bool running_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace umbrakor::runtime
