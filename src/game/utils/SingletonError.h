#pragma once
// The one error the game raises on purpose: a second instance of a singleton.

#include <stdexcept>
#include <string>

namespace umbrakor::game {

class SingletonError : public std::logic_error {
 public:
  explicit SingletonError(const std::string& className)
      : std::logic_error("Singleton \"" + className + "\" może mieć tylko jedną instancję!") {}
};

}  // namespace umbrakor::game
