#pragma once
// One of the stone angel's wings: it turns through four positions, and from each it throws two
// rays of the light that falls on the angel. The rays are the children `promien_1` and
// `promien_2`, one frame per position; the wing's timeline tells them which to show.

#include "game/view/buttons/MultiFrameButton.h"

namespace umbrakor::game {

class Wing : public MultiFrameButton {
 public:
  Wing();
  explicit Wing(const runtime::ClipInit& init);

  /// Shows the rays of a position, 1 to 4.
  void showRays(int position);

 private:
  void setUp();
};

}  // namespace umbrakor::game
