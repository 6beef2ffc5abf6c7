#include "game/view/screens/screen_03/Cage.h"

#include <algorithm>
#include <cmath>

namespace umbrakor::game {

Cage::Cage() { setUp(); }

Cage::Cage(const runtime::ClipInit& init) : CoreTapButton(init) { setUp(); }

void Cage::setUp() {
  _downFrame = std::max(2, frameOfLabel("down").value_or(2));
  _upFrame = std::max(_downFrame, frameOfLabel("up").value_or(_downFrame));
}

void Cage::setCageState(int state, bool animate) {
  if (state == _cageState) return;
  if (state == STATE_DOWN) {
    lower(animate);
  } else {
    raise(animate);
  }
  _cageState = state;
}

void Cage::lower(bool animate) {
  const int c = currentFrame();
  const bool raising = c >= _upFrame;
  if (animate && raising && loweringFrameFor(c) < _downFrame) {
    // Rising: go down again from the same height. The target lies on the lowering run itself,
    // never on frame 1, whose script would stop the cage up.
    gotoAndPlay(loweringFrameFor(c));
  } else if (animate && c <= 1) {
    gotoAndPlay(2);
  } else if (animate && c < _downFrame) {
    play();
  } else {
    // Not animated, at rest down, or so near the bottom that the run has nothing left to show.
    gotoAndStop(_downFrame);
  }
}

void Cage::raise(bool animate) {
  const int c = currentFrame();
  const int last = totalFrames();
  if (!animate || c <= 1 || last <= _upFrame) {
    gotoAndStop(1);
  } else if (c >= _upFrame) {
    play();
  } else if (c < _downFrame) {
    // Sinking: rise again from the same height.
    gotoAndPlay(raisingFrameFor(c));
  } else {
    gotoAndPlay(std::min(_upFrame + 1, last));
  }
}

int Cage::loweringFrameFor(int c) const {
  const int last = totalFrames();
  if (last <= _upFrame) return 2;
  // Share of the way up reached on the raising run, mapped onto frames 2 .. down.
  const double upness = static_cast<double>(c - _upFrame) / (last - _upFrame);
  const int frame = 2 + static_cast<int>(std::lround((1.0 - upness) * (_downFrame - 2)));
  return std::clamp(frame, 2, _downFrame);
}

int Cage::raisingFrameFor(int c) const {
  const int last = totalFrames();
  if (_downFrame <= 2) return _upFrame;
  const double downness = static_cast<double>(c - 2) / (_downFrame - 2);
  const int frame = _upFrame + static_cast<int>(std::lround((1.0 - downness) * (last - _upFrame)));
  // The last frame's script rests the cage up: fine, as the state is up.
  return std::clamp(frame, _upFrame, last);
}

}  // namespace umbrakor::game
