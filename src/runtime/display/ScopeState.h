#pragma once
// The tables a RuntimeScope owns. Internal to the display runtime: game code reaches these only
// through the public classes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::runtime {

class Stage;
class EventDispatcher;
struct CompiledTimeline;

struct TimerEntry {
  double due = 0;
  std::uint64_t sequence = 0;
  LifeToken owner;
  std::function<void()> callback;
  bool cancelled = false;
};

/// A dispatcher that listens for a broadcast event (enterFrame and the like).
struct BroadcastEntry {
  EventDispatcher* dispatcher = nullptr;
  LifeToken token;
  bool active = true;
};

/// The listeners of one broadcast type, in the order they started listening.
struct BroadcastList {
  std::map<std::uint64_t, std::shared_ptr<BroadcastEntry>> ordered;
  std::unordered_map<const EventDispatcher*, std::uint64_t> index;
  std::uint64_t sequence = 0;

  void add(EventDispatcher* d, LifeToken token) {
    if (index.contains(d)) return;
    const std::uint64_t at = ++sequence;
    ordered[at] = std::make_shared<BroadcastEntry>(BroadcastEntry{d, std::move(token), true});
    index[d] = at;
  }
  void remove(const EventDispatcher* d) {
    auto found = index.find(d);
    if (found == index.end()) return;
    auto entry = ordered.find(found->second);
    entry->second->active = false;
    ordered.erase(entry);
    index.erase(found);
  }
};

struct LaterCall {
  LifeToken owner;
  std::function<void()> call;
};

struct ScopeState {
  UncaughtErrorHandler uncaught;
  WarningHandler warning;
  RuntimeScope::ImageSource images;
  std::shared_ptr<class TextRenderer> text;

  std::map<std::string, ClipFactory, std::less<>> classes;
  std::map<const SymbolData*, std::shared_ptr<const CompiledTimeline>> timelines;

  /// Running tweens in order of creation.
  std::vector<TweenPtr> tweens;
  std::uint64_t tweenSequence = 0;

  std::vector<std::shared_ptr<TimerEntry>> timers;
  std::uint64_t timerSequence = 0;
  std::function<double()> clock;

  /// Clips that may play, in order of creation; null where one has gone.
  std::vector<class MovieClip*> clips;
  std::size_t deadClips = 0;

  std::map<std::string, BroadcastList, std::less<>> broadcast;

  std::vector<std::shared_ptr<class DisplayObject>> releaseAtFrameEnd;
  std::vector<LaterCall> later;

  std::uint64_t instanceCounter = 0;
  int jumpDepth = 0;
  Stage* stage = nullptr;
};

/// The current scope's state, or null without a scope.
ScopeState* scopeState();

}  // namespace umbrakor::runtime
