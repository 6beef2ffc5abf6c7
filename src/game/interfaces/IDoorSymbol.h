#pragma once
// The icon of a door: its direction frame and its open or locked look.

#include <string>

namespace umbrakor::game {

class IDoorSymbol {
 public:
  virtual ~IDoorSymbol() = default;
  virtual void setFrame(const std::string& frame) = 0;
  virtual void setDoorState(const std::string& state) = 0;
  virtual void setDoorState(const std::string& state, bool blink) = 0;
};

}  // namespace umbrakor::game
