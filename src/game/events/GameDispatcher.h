#pragma once
// The global event bus: components that do not hold each other send their requests here.
//
// Delivery is synchronous. A weak registration lapses with its owner; a strong one keeps its
// owner alive for the rest of the run. A listener registered twice for one type runs once.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/events/EventDispatcher.h"

namespace umbrakor::game {

class GameDispatcher : public runtime::EventDispatcher {
 public:
  /// The bus, made on first use.
  static GameDispatcher& getInstance();
  static void dispatch(runtime::Event& event);

  /// Registers a member function, held weakly: the owner's death ends the registration.
  template <class Owner, class E>
  static void addListener(const std::string& type, Owner* owner, void (Owner::*method)(E&)) {
    getInstance().addEventListener(type, owner, method);
  }
  template <class Owner, class E>
  static void removeListener(const std::string& type, Owner* owner, void (Owner::*method)(E&)) {
    getInstance().removeEventListener(type, owner, method);
  }
  /// Registers on the bus object and keeps the owner alive for the rest of the run.
  template <class Owner, class E>
  void addStrongListener(const std::string& type, const std::shared_ptr<Owner>& owner,
                         void (Owner::*method)(E&), int priority = 0) {
    addEventListener(type, owner.get(), method, false, priority);
    retained_.push_back(owner);
  }

  /// Drops the bus and everything it keeps alive, so a test can start the game again.
  static void destroyForTests();

  GameDispatcher();
  ~GameDispatcher() override;

 private:
  std::vector<std::shared_ptr<const void>> retained_;
};

}  // namespace umbrakor::game
