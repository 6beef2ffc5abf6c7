#pragma once
// The per-frame service: calls its listeners once every frame, the one registered last first.
//
// A listener added during a pass is first called in the next frame; any removal ends the pass
// after the current call. The display root's frame notification is hooked only while at least
// one listener is registered.

#include <vector>

#include "game/interfaces/IFrameUpdatable.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/events/Event.h"

namespace umbrakor::runtime {
class Stage;
}

namespace umbrakor::game {

class FrameTicker : public runtime::LifetimeOwner {
 public:
  static FrameTicker& getInstance();
  /// Drops the service, so a test can start again.
  static void destroyForTests();

  /// Only the first display root given is taken.
  void setStage(runtime::Stage* stage);
  /// A listener that is a LifetimeOwner lapses with its owner.
  void addListener(IFrameUpdatable* listener);
  void removeListener(IFrameUpdatable* listener);
  [[nodiscard]] int listenerCount() const { return static_cast<int>(listeners_.size()); }
  [[nodiscard]] bool hooked() const { return hooked_; }

  FrameTicker();
  ~FrameTicker() override;
  FrameTicker(const FrameTicker&) = delete;
  FrameTicker& operator=(const FrameTicker&) = delete;

 private:
  struct Entry {
    IFrameUpdatable* listener;
    runtime::LifeToken owner;
  };
  void onEnterFrame(runtime::Event& event);
  void unhook();

  runtime::Stage* stage_ = nullptr;
  std::vector<Entry> listeners_;
  bool hooked_ = false;
  bool running_ = false;
};

}  // namespace umbrakor::game
