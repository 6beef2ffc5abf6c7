#pragma once
// A sound made by the game while it plays: the mixer asks the callback for blocks of samples on
// the game's thread, during Mixer::poll, and keeps enough of them queued ahead that a slow frame
// is not heard. The stream plays on without a seam between blocks.

#include <functional>
#include <span>

#include "runtime/core/Lifetime.h"

namespace umbrakor::runtime {

/// Fills `out` (frames * 2 interleaved stereo floats) and returns the frames written. Fewer than
/// asked ends the stream once those have played; the channel then completes.
using StreamFill = std::function<int(std::span<float> out, int frames)>;

struct GeneratedStream {
  StreamFill fill;
  /// Frames asked of `fill` per call.
  int blockFrames = 4096;
  /// The callback lapses with its owner; the stream then ends.
  LifeToken owner;
};

}  // namespace umbrakor::runtime
