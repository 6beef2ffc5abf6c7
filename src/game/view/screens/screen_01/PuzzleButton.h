#pragma once
// The hatch of the mechanism box on the cell wall. Its flap shows the box's state: shut
// (frame 1), open with the gears at rest (frame 2), or turning on the first return after the
// gears were solved (frame 3).

#include <memory>

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class PuzzleButton : public CoreTapButton {
 public:
  PuzzleButton();
  explicit PuzzleButton(const runtime::ClipInit& init);

  /// The flap's frame for screen 1's "puzzle" and "state".
  [[nodiscard]] static int flapFrame(const std::string& puzzle, const std::string& state);

 protected:
  void onAddedToStage() override;

 private:
  void setUp();
  std::shared_ptr<runtime::MovieClip> _klapka;
};

}  // namespace umbrakor::game
