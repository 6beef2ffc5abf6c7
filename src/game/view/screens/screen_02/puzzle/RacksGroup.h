#pragma once
// The row of seven racks inside the racks puzzle, named d1 to d7 left to right as drawn.

#include <memory>
#include <string>

#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class ClickAndHold;

class RacksGroup : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr int COUNT = 7;

  RacksGroup() = default;
  explicit RacksGroup(const runtime::ClipInit& init) : MovieClip(init) {}

  /// The rack "d" + n; null when there is none.
  [[nodiscard]] std::shared_ptr<ClickAndHold> getElement(int n) const;
  [[nodiscard]] std::shared_ptr<ClickAndHold> getElement(char digit) const;
  void setEnabled(bool value);
  void dispose() override;
};

}  // namespace umbrakor::game
