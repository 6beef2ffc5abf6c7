#pragma once
// Lifetime tokens: the one mechanism by which callbacks outlive nothing.
//
// Every object that can own a listener, tween, timer, load or queued call derives from
// `LifetimeOwner`. The owner holds a shared token; whoever stores a callback keeps a weak copy
// and skips the callback once the token has expired. The token exists from the base-class
// constructor on, so registering in a constructor is safe.

#include <memory>

namespace umbrakor::runtime {

/// A weak handle to an owner's life. Expired once the owner is destroyed.
using LifeToken = std::weak_ptr<const void>;

class LifetimeOwner {
 public:
  LifetimeOwner() : token_(std::make_shared<char>(0)) {}
  LifetimeOwner(const LifetimeOwner&) : token_(std::make_shared<char>(0)) {}
  // A copy keeps its own token, so assignment changes nothing and self-assignment is safe.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  // Assignment copies a value, never a life: each object keeps its own token.
  LifetimeOwner& operator=(const LifetimeOwner& other) {
    if (this == &other) return *this;
    return *this;
  }
  LifetimeOwner(LifetimeOwner&&) = delete;
  LifetimeOwner& operator=(LifetimeOwner&&) = delete;
  virtual ~LifetimeOwner() = default;

  /// The token that callbacks registered on behalf of this object hold.
  [[nodiscard]] LifeToken lifeToken() const { return token_; }

 private:
  std::shared_ptr<const void> token_;
};

/// True while the owner named by the token is alive. An empty token means "no owner": always alive.
[[nodiscard]] inline bool alive(const LifeToken& token) {
  const bool empty = !token.owner_before(LifeToken{}) && !LifeToken{}.owner_before(token);
  return empty || !token.expired();
}

}  // namespace umbrakor::runtime
