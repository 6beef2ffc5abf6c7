/*
 * Runs a set of tweens at once or one by one and reports when the last has completed. For this,
 * play hooks tweenEnded onto each tween's completion, and the count kept there drives the next
 * start or the final callback. Only completed tweens report, since a killed one drops its
 * callbacks.
 */
#include "runtime/display/tween/TweenGroup.h"

#include "runtime/display/Diagnostics.h"

namespace umbrakor::runtime {

std::shared_ptr<TweenGroup> TweenGroup::create(Order order) {
  return std::make_shared<TweenGroup>(order);
}

void TweenGroup::add(const TweenPtr& tween) {
  if (tween) tweens_.push_back(tween);
}

void TweenGroup::play(std::function<void()> onComplete, LifeToken owner) {
  if (running_) kill();
  onComplete_ = std::move(onComplete);
  owner_ = std::move(owner);
  running_ = true;
  next_ = 0;
  ended_ = 0;
  // Callbacks hooked by an earlier play carry an older number and are ignored.
  const std::uint64_t generation = ++generation_;
  auto self = shared_from_this();
  // Each tween reports its end to the group; the shared pointer lives until the tween ends.
  for (const auto& t : tweens_) {
    t->onCompleteAlso([self, generation] {
      if (self->generation_ == generation) self->tweenEnded();
    });
  }
  if (tweens_.empty()) {
    tweenEnded();
    return;
  }
  if (order_ == Order::Together) {
    const auto list = tweens_;
    for (const auto& t : list) t->start();
  } else {
    startNext();
  }
}

void TweenGroup::startNext() {
  if (next_ < tweens_.size()) tweens_[next_++]->start();
}

void TweenGroup::tweenEnded() {
  if (!running_) return;
  ++ended_;
  if (ended_ < tweens_.size()) {
    if (order_ == Order::Sequence) startNext();
    return;
  }
  running_ = false;
  // Moved out first, so the callback may call play again without its new completion being cleared.
  auto done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (done && alive(owner_)) guarded(done);
}

void TweenGroup::kill() {
  ++generation_;
  running_ = false;
  onComplete_ = nullptr;
  for (const auto& t : tweens_) t->kill();
}

}  // namespace umbrakor::runtime
