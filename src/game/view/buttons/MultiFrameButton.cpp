#include "game/view/buttons/MultiFrameButton.h"

namespace umbrakor::game {

MultiFrameButton::MultiFrameButton() { bubbles = true; }

MultiFrameButton::MultiFrameButton(const runtime::ClipInit& init) : CoreTapButton(init) {
  bubbles = true;
}

bool MultiFrameButton::onTap(runtime::Event& event) {
  auto hold = shared();
  if (!bubbles && event.bubbles()) event.stopPropagation();
  if (!enabled() || target().isPlaying()) return false;
  if (stateChangeAllowed) {
    target().play();
    state = state >= maxStates ? 1 : state + 1;
    if (!sounds.empty()) {
      playSound(soundIndex_);
      soundIndex_ = (soundIndex_ + 1) % sounds.size();
    }
  }
  return CoreTapButton::onTap(event);
}

bool MultiFrameButton::setState(const ClipStateVO& vo) {
  const bool live = CoreTapButton::setState(vo);
  // A saved frame wins over the entry's frame rules; frame 1, the fresh record's, moves nothing,
  // or no rule could ever show on a button that was never saved.
  if (live && vo.frameNumber() != 1) goToFrame(valueText(vo.frame), false);
  return live;
}

void MultiFrameButton::stop() {
  activateHitArea();
  CoreTapButton::stop();
}

}  // namespace umbrakor::game
