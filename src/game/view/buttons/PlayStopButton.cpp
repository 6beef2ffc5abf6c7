/*
 * Starts the sound and the segment ahead of the normal tap chain, which runs for each tap, even
 * while the segment is playing.
 */
#include "game/view/buttons/PlayStopButton.h"

namespace umbrakor::game {

PlayStopButton::PlayStopButton() { backAlwaysToDefault = true; }

PlayStopButton::PlayStopButton(const runtime::ClipInit& init) : CoreTapButton(init) {
  backAlwaysToDefault = true;
}

bool PlayStopButton::onTap(runtime::Event& event) {
  auto hold = shared();
  if (!playing) {
    // The sound must come first: its answer sets `frameID`, which picks the segment.
    playSound(0);
    playFrame();
  }
  return CoreTapButton::onTap(event);
}

}  // namespace umbrakor::game
