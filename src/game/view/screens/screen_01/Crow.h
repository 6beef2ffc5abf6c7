#pragma once
// The crow on the cell's window sill: on frame 1 it still guards the toothed rack, on frame 2
// it has traded it away.

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class Crow : public ClipBox {
 public:
  Crow();
  explicit Crow(const runtime::ClipInit& init);

 protected:
  void onAddedToStage() override;

 private:
  void setUp();
};

}  // namespace umbrakor::game
