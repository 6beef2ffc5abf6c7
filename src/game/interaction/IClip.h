#pragma once
// A named object that the clip registry keeps.

#include <string>

#include "game/interfaces/IDisposable.h"

namespace umbrakor::game {

class IClip : public IDisposable {
 public:
  [[nodiscard]] virtual std::string name() const = 0;
};

}  // namespace umbrakor::game
