/*
 * Stores listeners per event type and delivers events to them, either along a path of parents or
 * by broadcast to each dispatcher registered in the scope. Both ways end in invoke, which runs one
 * object's listeners from a copied list. Broadcast registration follows the listener lists: the
 * first listener of a broadcast type adds the dispatcher to the scope, and erasing the last one or
 * destroying the dispatcher takes it out. Removal marks a listener as well as unlinking it, so
 * that copies already being walked skip it.
 */
#include "runtime/display/events/EventDispatcher.h"

#include <algorithm>
#include <string_view>

#include "runtime/display/Diagnostics.h"
#include "runtime/display/ScopeState.h"

namespace umbrakor::runtime {

namespace {

ListenerId nextListenerId() {
  // Ids start at 1, so the 0 of a default Listener never names a registered one.
  static ListenerId counter = 0;
  return ++counter;
}

bool isBroadcastType(std::string_view type) {
  return type == Event::ENTER_FRAME || type == Event::FRAME_CONSTRUCTED ||
         type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
  auto* scope = scopeState();
  if (scope == nullptr) return;
  for (auto& [type, list] : listeners_) {
    if (!isBroadcastType(type)) continue;
    auto found = scope->broadcast.find(type);
    if (found != scope->broadcast.end()) found->second.remove(this);
  }
}

ListenerId EventDispatcher::insert(const std::string& type, ListenerPtr listener) {
  auto& list = listeners_[type];
  // Must be checked before the insertion below, since an empty list is what tells that this
  // dispatcher isn't registered for the type yet.
  if (list.empty() && isBroadcastType(type)) {
    if (auto* scope = scopeState()) scope->broadcast[type].add(this, lifeToken());
  }
  // Higher priority first; equal priorities keep the order of adding.
  auto at = std::find_if(list.begin(), list.end(),
                         [&](const ListenerPtr& l) { return l->priority < listener->priority; });
  // Read before the move below empties the pointer.
  const ListenerId id = listener->id;
  list.insert(at, std::move(listener));
  return id;
}

void EventDispatcher::erase(const std::string& type, const ListenerPtr& listener) {
  // Set even when the list no longer holds the listener, because an invoke in progress tests this
  // flag on its own copy.
  listener->removed = true;
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  std::erase(found->second, listener);
  if (found->second.empty()) {
    if (isBroadcastType(type)) {
      if (auto* scope = scopeState()) scope->broadcast[type].remove(this);
    }
    listeners_.erase(found);
  }
}

void EventDispatcher::addKeyed(const std::string& type, const Key& key, LifeToken owner,
                               ListenerCallback callback, bool useCapture, int priority) {
  auto found = listeners_.find(type);
  if (found != listeners_.end()) {
    for (const auto& l : found->second) {
      // An entry whose owner is dead doesn't count as a duplicate: a new object may have the same
      // address and must still be able to listen.
      if (l->keyed && l->capture == useCapture && l->key == key && alive(l->owner)) return;
    }
  }
  auto listener = std::make_shared<Listener>();
  listener->id = nextListenerId();
  listener->keyed = true;
  listener->key = key;
  listener->owner = std::move(owner);
  listener->callback = std::move(callback);
  listener->capture = useCapture;
  listener->priority = priority;
  insert(type, std::move(listener));
}

void EventDispatcher::removeKeyed(const std::string& type, const Key& key, bool useCapture) {
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  for (const auto& l : found->second) {
    if (l->keyed && l->capture == useCapture && l->key == key) {
      // Passes a copy of the pointer, since erase changes the list that l refers into. The return
      // must follow at once for the same reason.
      erase(type, ListenerPtr(l));
      return;
    }
  }
}

ListenerId EventDispatcher::addEventListener(const std::string& type, const LifeToken& owner,
                                             ListenerCallback callback, bool useCapture,
                                             int priority) {
  auto listener = std::make_shared<Listener>();
  listener->id = nextListenerId();
  listener->owner = owner;
  listener->callback = std::move(callback);
  listener->capture = useCapture;
  listener->priority = priority;
  return insert(type, std::move(listener));
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto& [type, list] : listeners_) {
    for (const auto& l : list) {
      if (l->id == id) {
        const std::string key = type;  // erase may drop the map entry that owns `type`
        erase(key, ListenerPtr(l));
        return;
      }
    }
  }
}

void EventDispatcher::removeListenersOf(const LifetimeOwner& owner) {
  const LifeToken token = owner.lifeToken();
  // Collected first and erased afterwards, because erase changes the lists and may drop map
  // entries that the loops are walking.
  std::vector<std::pair<std::string, ListenerPtr>> doomed;
  for (const auto& [type, list] : listeners_) {
    for (const auto& l : list) {
      // Neither token ordering before the other means they share one ownership.
      if (!l->owner.owner_before(token) && !token.owner_before(l->owner)) {
        doomed.emplace_back(type, l);
      }
    }
  }
  for (const auto& [type, l] : doomed) erase(type, l);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto found = listeners_.find(type);
  return found != listeners_.end() && !found->second.empty();
}

void EventDispatcher::invoke(Event& event, EventPhase phase) {
  auto found = listeners_.find(event.type());
  if (found == listeners_.end()) return;
  const bool capture = phase == EventPhase::Capturing;
  // A copy: listeners added meanwhile wait for the next event, removed ones are skipped.
  std::vector<ListenerPtr> list = found->second;
  event.currentTarget_ = this;
  event.phase_ = phase;
  for (const auto& l : list) {
    if (l->removed || !alive(l->owner)) continue;
    if (phase != EventPhase::AtTarget && l->capture != capture) continue;
    // Capture listeners don't run at the target itself, only when the event passes on its way down
    // to a descendant.
    if (phase == EventPhase::AtTarget && l->capture) continue;
    ListenerCallback callback = l->callback;  // survives the listener's removal during the call
    guarded([&] { callback(event); });
    if (event.immediateStopped_) return;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  std::vector<EventDispatcher*> path;
  // Strong references to the objects on the path that are shared-owned, so a listener that drops
  // one of them can't destroy it before the dispatch ends.
  std::vector<std::shared_ptr<EventDispatcher>> hold;
  for (EventDispatcher* d = this; d != nullptr; d = d->eventParent()) {
    path.push_back(d);
    if (auto strong = d->weak_from_this().lock()) hold.push_back(std::move(strong));
  }
  event.target_ = this;
  // Cleared so that an event stopped in an earlier dispatch can be sent again.
  event.propagationStopped_ = false;
  event.immediateStopped_ = false;
  // Capture: from the root down to the parent.
  for (std::size_t i = path.size(); i-- > 1;) {
    path[i]->invoke(event, EventPhase::Capturing);
    if (event.propagationStopped_) break;
  }
  if (!event.propagationStopped_) invoke(event, EventPhase::AtTarget);
  // The path runs from the target at 0 to the root. With three objects, capture visits 2 then 1,
  // the target is 0, and bubbling visits 1 then 2.
  if (event.bubbles_) {
    for (std::size_t i = 1; i < path.size() && !event.propagationStopped_; ++i) {
      path[i]->invoke(event, EventPhase::Bubbling);
    }
  }
  event.currentTarget_ = nullptr;
  event.phase_ = EventPhase::None;
  return !event.defaultPrevented_;
}

void EventDispatcher::broadcast(Event& event) {
  auto* scope = scopeState();
  if (scope == nullptr) return;
  auto found = scope->broadcast.find(event.type());
  if (found == scope->broadcast.end()) return;
  // A snapshot, as listeners may register or unregister dispatchers while the broadcast runs.
  std::vector<std::shared_ptr<BroadcastEntry>> list;
  list.reserve(found->second.ordered.size());
  for (const auto& [at, entry] : found->second.ordered) list.push_back(entry);
  for (const auto& entry : list) {
    // The dispatcher may have stopped listening (or died) during an earlier call.
    if (!entry->active || !alive(entry->token)) continue;
    auto hold = entry->dispatcher->weak_from_this().lock();
    event.target_ = entry->dispatcher;
    // Reset for each receiver, so stopping the event in one dispatcher doesn't keep it from the
    // next.
    event.propagationStopped_ = false;
    event.immediateStopped_ = false;
    entry->dispatcher->invoke(event, EventPhase::AtTarget);
  }
}

}  // namespace umbrakor::runtime
