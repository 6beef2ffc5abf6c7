#pragma once
// The states of a playback slot.

namespace umbrakor::game {

struct SoundParams {
  static constexpr int TRACK_STATE_EMPTY = 0;
  static constexpr int TRACK_STATE_LOADING = 1;
  static constexpr int TRACK_STATE_STOPPED = 2;
  static constexpr int TRACK_STATE_PLAYING = 3;
  static constexpr int TRACK_STATE_REMOVING = 4;
  static constexpr int TRACK_STATE_INITED = 5;
};

}  // namespace umbrakor::game
