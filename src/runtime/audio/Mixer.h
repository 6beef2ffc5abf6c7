#pragma once
// Plays sounds and generated streams through the host's audio output.
//
// The game's thread starts and changes channels and calls poll() once between frames: poll
// delivers completions and refills generated streams. The device's thread only mixes what the
// game's thread prepared, through lock-free slots: it never allocates, frees or waits. With no
// device the mixer plays on in silence, advancing its channels by the host's clock, so sounds
// still end and report it.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/audio/GeneratedStream.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundTransform.h"
#include "runtime/host/Host.h"

namespace umbrakor::runtime {

struct MixerVoice;

class Mixer {
 public:
  /// At most this many channels play at once; a further play() gets null.
  static constexpr std::size_t kMaxVoices = 64;

  /// Opens `output` at 44100 Hz. `clock` gives seconds (the host's now()) for silent play.
  Mixer(AudioOutput& output, std::function<double()> clock);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  Mixer(Mixer&&) = delete;
  Mixer& operator=(Mixer&&) = delete;

  /// Plays `sound` from `startMs`, `loops` passes in all (below 1 plays once; each pass starts
  /// again at `startMs`). Null when every voice is taken or the sound is empty.
  SoundChannelPtr play(const SoundPtr& sound, double startMs = 0, int loops = 1,
                       const SoundTransform& transform = {});
  /// Starts a generated stream; its first blocks are asked for before this returns.
  SoundChannelPtr play(GeneratedStream stream, const SoundTransform& transform = {});

  /// Between frames on the game's thread: completions, stream refills, silent advance.
  void poll();

  /// Stops every channel (no completions).
  void stopAll();

  [[nodiscard]] float masterVolume() const { return master_.load(std::memory_order_relaxed); }
  void setMasterVolume(float volume);

  /// True while a device plays the mix; false when it plays on in silence (also after the
  /// device went away).
  [[nodiscard]] bool hasDevice() const { return deviceOpen_ && output_.isOpen(); }
  /// Channels that are playing now.
  [[nodiscard]] std::size_t activeChannels() const;

  /// Where an exception thrown by a completion or stream callback goes. Without a handler poll()
  /// rethrows the first one after finishing its work.
  void setErrorHandler(std::function<void(std::exception_ptr)> handler);

  /// How far ahead generated streams are kept filled, in frames (default 3 blocks of 4096, about
  /// 280 ms: a frame may take that long before a stream runs dry). Applies to streams started
  /// afterwards.
  void setStreamLead(int frames) { streamLead_ = std::max(1, frames); }

  /// Mixes `frames` frames into `out` (what the device thread calls). Public so that hosts and
  /// tests can drive it directly.
  void mix(float* out, int frames);

 private:
  int startVoice(const SoundTransform& transform);
  void refillStreams();
  void refillStream(MixerVoice& voice);
  int fillBlock(MixerVoice& voice, std::size_t ringFrame);
  void advanceSilently();
  void collectEnded();
  void deliverCompletions();
  void report(std::exception_ptr error);
  void rethrowFirstError();

  AudioOutput& output_;
  std::function<double()> clock_;
  std::vector<std::shared_ptr<MixerVoice>> voices_;  // fixed: kMaxVoices, made once
  std::vector<SoundChannelPtr> channels_;            // per voice, game thread only
  std::vector<SoundChannelPtr> pendingCompletions_;
  std::atomic<float> master_{1.0f};
  bool deviceOpen_ = false;
  double lastClock_ = 0;
  double silentFrames_ = 0;
  int streamLead_ = 3 * 4096;
  std::function<void(std::exception_ptr)> errorHandler_;
  std::exception_ptr firstError_;
};

}  // namespace umbrakor::runtime
