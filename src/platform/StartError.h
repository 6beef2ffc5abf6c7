#pragma once
// Why the game cannot start on this machine, in one line for the player (no display, no
// assets, no content).

#include <stdexcept>

namespace umbrakor::platform {

class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace umbrakor::platform
