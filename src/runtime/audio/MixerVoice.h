#pragma once
// One mixing slot shared by the game's thread and the device's thread.
//
// The hand-over is a single atomic state. The game's thread fills a Free slot and publishes it
// as Playing; from then on the device's thread owns the progress fields and alone moves the state
// on to Ended (stopped) or Finished (played out). The game's thread reclaims a slot only in those
// two states, so neither side ever waits for the other. A stream's samples pass through a
// single-producer, single-consumer ring that the game's thread allocates before publishing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/audio/GeneratedStream.h"
#include "runtime/audio/Sound.h"

namespace umbrakor::runtime {

struct MixerVoice {
  enum State : int { Free, Playing, Ended, Finished };

  std::atomic<int> state{Free};
  std::atomic<bool> stopRequested{false};
  std::atomic<float> leftGain{1.0f};
  std::atomic<float> rightGain{1.0f};
  /// Frame within the sound (for a stream: frames played), written by whoever mixes.
  std::atomic<std::uint64_t> position{0};

  // Set by the game's thread while Free, read-only for the device afterwards.
  bool isStream = false;
  const float* data = nullptr;
  std::size_t frames = 0;
  std::size_t startFrame = 0;

  // Owned by whoever mixes while Playing.
  int passesLeft = 0;
  float lastLeft = 1.0f;
  float lastRight = 1.0f;

  // Stream ring: `written` and `read` count frames since the start; the ring wraps them.
  std::vector<float> ring;
  std::size_t ringFrames = 0;
  std::atomic<std::uint64_t> written{0};
  std::atomic<std::uint64_t> read{0};
  std::atomic<bool> streamEnding{false};
  std::atomic<std::uint64_t> underruns{0};

  // Game thread only.
  std::uint32_t generation = 0;
  SoundPtr sound;
  GeneratedStream stream;
};

}  // namespace umbrakor::runtime
