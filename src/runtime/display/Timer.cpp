/*
 * Creates one-shot timer entries in the current scope's list and lets handles cancel or query
 * them. A handle holds its entry weakly, so it stops being pending once the entry is gone.
 */
#include "runtime/display/Timer.h"

#include "runtime/display/ScopeState.h"

namespace umbrakor::runtime {

void Timer::Handle::cancel() {
  if (auto entry = entry_.lock()) {
    entry->cancelled = true;
    // Dropping the callback releases whatever it captured straight away.
    entry->callback = nullptr;
  }
}

bool Timer::Handle::pending() const {
  auto entry = entry_.lock();
  return entry && !entry->cancelled && alive(entry->owner);
}

Timer::Handle Timer::after(double seconds, const LifeToken& owner, std::function<void()> callback) {
  auto* scope = scopeState();
  if (scope == nullptr) return {};
  auto entry = std::make_shared<TimerEntry>();
  const double now = scope->clock ? scope->clock() : 0;
  // A negative delay counts as zero.
  entry->due = now + std::max(0.0, seconds);
  entry->sequence = ++scope->timerSequence;
  entry->owner = owner;
  entry->callback = std::move(callback);
  scope->timers.push_back(entry);
  return Handle(entry);
}

}  // namespace umbrakor::runtime
