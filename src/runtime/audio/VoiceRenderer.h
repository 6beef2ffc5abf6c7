#pragma once
// The device-side half of the mixer: adds one voice's next frames into a mix buffer and moves
// the voice on. Runs on the device's thread (or the game's, when playing on in silence); it
// never allocates, frees or waits.

#include "runtime/audio/MixerVoice.h"

namespace umbrakor::runtime {

class VoiceRenderer {
 public:
  /// Adds `frames` frames of `voice` times `master` into `out`; with `silent` only advances.
  static void render(MixerVoice& voice, float* out, int frames, float master, bool silent);

 private:
  static void renderSound(MixerVoice& voice, float* out, int frames, float left0, float right0,
                          float left1, float right1, bool silent);
  static void renderStream(MixerVoice& voice, float* out, int frames, float left0, float right0,
                           float left1, float right1, bool silent);
};

}  // namespace umbrakor::runtime
