#pragma once
// The base of everything that sends events. Listeners are kept by type and phase, run by
// priority (higher first, then in the order added) and lapse with their owner's life token.
//
// A member-function listener is identified by type, owner, member function and phase, so adding
// it twice keeps one and removing needs no handle. A free callback is identified by the id that
// adding it returns. Dispatch holds the receivers for the length of the call, walks a copy of the
// list and skips entries removed meanwhile; an exception ends only the listener it came from.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/display/events/Event.h"

namespace umbrakor::runtime {

using ListenerId = std::uint64_t;

class EventDispatcher : public LifetimeOwner, public std::enable_shared_from_this<EventDispatcher> {
 public:
  using ListenerCallback = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher() override;

  /// Listens with `owner`'s member function; `owner` must be a LifetimeOwner. The handler may
  /// take any event class; events of another class pass it by.
  template <class Owner, class E>
  void addEventListener(const std::string& type, Owner* owner, void (Owner::*method)(E&),
                        bool useCapture = false, int priority = 0) {
    static_assert(std::is_base_of_v<LifetimeOwner, Owner>, "a listener's owner has a life token");
    static_assert(std::is_base_of_v<Event, E>, "a handler takes an event");
    addKeyed(type, makeKey(owner, method), owner->lifeToken(), bind(owner, method), useCapture,
             priority);
  }
  template <class Owner, class E>
  void removeEventListener(const std::string& type, Owner* owner, void (Owner::*method)(E&),
                           bool useCapture = false) {
    removeKeyed(type, makeKey(owner, method), useCapture);
  }

  /// Listens with a free callback that lapses with `owner` (an empty token never lapses).
  ListenerId addEventListener(const std::string& type, const LifeToken& owner,
                              ListenerCallback callback, bool useCapture = false, int priority = 0);
  void removeEventListener(ListenerId id);
  /// Drops every listener that `owner` registered here.
  void removeListenersOf(const LifetimeOwner& owner);

  [[nodiscard]] bool hasEventListener(const std::string& type) const;

  /// Sends the event along the display path: capture from the root down, the target, then
  /// bubbling up when the event bubbles. Returns false when a listener prevented the default.
  bool dispatchEvent(Event& event);

  /// Sends a per-frame or lifecycle event ("enterFrame", "frameConstructed", "activate",
  /// "deactivate") to every dispatcher that listens for it, on the display or off it.
  static void broadcast(Event& event);

 protected:
  /// The next object up the display path, or null.
  [[nodiscard]] virtual EventDispatcher* eventParent() const { return nullptr; }

 private:
  struct Key {
    const void* owner = nullptr;
    std::type_index method = typeid(void);
    std::array<unsigned char, 32> bytes{};
    bool operator==(const Key& o) const {
      return owner == o.owner && method == o.method && bytes == o.bytes;
    }
  };
  struct Listener {
    ListenerId id = 0;
    bool keyed = false;
    Key key;
    LifeToken owner;
    ListenerCallback callback;
    bool capture = false;
    int priority = 0;
    bool removed = false;
  };
  using ListenerPtr = std::shared_ptr<Listener>;

  template <class Owner, class M>
  static Key makeKey(Owner* owner, M method) {
    static_assert(sizeof(M) <= 32, "member function pointer too large");
    Key key;
    key.owner = static_cast<const void*>(owner);
    key.method = typeid(M);
    std::memcpy(key.bytes.data(), &method, sizeof(M));
    return key;
  }
  template <class Owner, class E>
  static ListenerCallback bind(Owner* owner, void (Owner::*method)(E&)) {
    return [owner, method](Event& event) {
      auto* typed = dynamic_cast<E*>(&event);
      if (typed == nullptr) return;
      std::shared_ptr<const void> hold;
      if constexpr (std::is_base_of_v<EventDispatcher, Owner>) {
        hold = static_cast<EventDispatcher*>(owner)->weak_from_this().lock();
      }
      (owner->*method)(*typed);
    };
  }

  void addKeyed(const std::string& type, const Key& key, LifeToken owner, ListenerCallback callback,
                bool useCapture, int priority);
  void removeKeyed(const std::string& type, const Key& key, bool useCapture);
  ListenerId insert(const std::string& type, ListenerPtr listener);
  void erase(const std::string& type, const ListenerPtr& listener);
  /// Runs this object's listeners of one phase.
  void invoke(Event& event, EventPhase phase);

  std::map<std::string, std::vector<ListenerPtr>, std::less<>> listeners_;
};

}  // namespace umbrakor::runtime
