#pragma once
// One playing sound or stream, as the game sees it: its transform, position, stop and the event
// of its natural end. Made by the Mixer; all calls are made on the game's thread.
//
// The channel stays valid after it ended or the mixer went away: it then just reports that it
// is not playing and ignores further changes.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/audio/SoundTransform.h"
#include "runtime/core/Lifetime.h"

namespace umbrakor::runtime {

class Mixer;
struct MixerVoice;

class SoundChannel {
 public:
  SoundChannel(std::shared_ptr<MixerVoice> voice, std::uint32_t generation,
               SoundTransform transform);

  [[nodiscard]] const SoundTransform& transform() const { return transform_; }
  /// Takes effect from the next mixed block, ramped over it so a change does not click.
  void setTransform(const SoundTransform& transform);

  /// Milliseconds into the sound (into the current pass when it loops). For a stream, the time
  /// it has played. Frozen once the channel ended.
  [[nodiscard]] double position() const;
  [[nodiscard]] bool playing() const { return current(); }

  /// Ends playback at once; no completion follows.
  void stop();

  /// Called once on the game's thread when the sound has played to its end (all loops), from
  /// Mixer::poll. Lapses with `owner`. Replaces an earlier callback.
  void setOnComplete(std::function<void()> callback, LifeToken owner = {});

 private:
  friend class Mixer;
  void finish(double positionMs);
  [[nodiscard]] bool current() const;

  std::shared_ptr<MixerVoice> voice_;
  std::uint32_t generation_;
  SoundTransform transform_;
  bool playing_ = true;
  double endPosition_ = 0;
  std::function<void()> onComplete_;
  LifeToken completeOwner_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace umbrakor::runtime
