#pragma once
// A clip whose state is saved and applied again.

#include "game/interaction/ClipStateVO.h"
#include "game/interfaces/IVO.h"

namespace umbrakor::game {

class IUseStates : public virtual IVO {
 public:
  virtual void saveState() = 0;
  /// True when a state was applied and the clip is still shown.
  virtual bool setState(const ClipStateVO& vo) = 0;
  [[nodiscard]] virtual const ClipStateVO& clipState() const = 0;
};

}  // namespace umbrakor::game
