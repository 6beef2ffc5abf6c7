#pragma once
// The racks behind the chapel's side door, a close-up of screen 2. The player brings the missing
// rack, then swaps racks until their picture is whole; that unlocks door B of the chapel. The
// progress lives in screen 2's state "puzzle".

#include <memory>
#include <string>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class Racks;

class S02z01_Puzzle : public ScreenCore {
 public:
  S02z01_Puzzle();
  explicit S02z01_Puzzle(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<Racks>& racks() const { return _racks; }

 private:
  void checkItem();
  void updated();
  [[nodiscard]] IStateController* states() const;

  std::shared_ptr<Racks> _racks;
};

}  // namespace umbrakor::game
