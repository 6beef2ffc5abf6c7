/*
 * The game's handle on a mixer voice. Changes reach the voice through its atomics, and only while
 * `current` holds; after that the channel answers from its own frozen end position.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/MixerVoice.h"

namespace umbrakor::runtime {

SoundChannel::SoundChannel(std::shared_ptr<MixerVoice> voice, std::uint32_t generation,
                           SoundTransform transform)
    : voice_(std::move(voice)), generation_(generation), transform_(transform) {}

// A voice slot is reused, so a differing generation means it now belongs to another sound and must
// not be touched.
bool SoundChannel::current() const {
  return playing_ && voice_ && voice_->generation == generation_;
}

void SoundChannel::setTransform(const SoundTransform& transform) {
  transform_ = transform;
  if (current()) {
    voice_->leftGain.store(transform.leftGain(), std::memory_order_relaxed);
    voice_->rightGain.store(transform.rightGain(), std::memory_order_relaxed);
  }
}

double SoundChannel::position() const {
  if (!current()) return endPosition_;
  const auto frame = voice_->position.load(std::memory_order_relaxed);
  return static_cast<double>(frame) * 1000.0 / kSampleRate;
}

void SoundChannel::stop() {
  if (!current()) return;
  // Must come before `playing_` is cleared, since `position` then returns `endPosition_` instead
  // of asking the voice.
  endPosition_ = position();
  voice_->stopRequested.store(true, std::memory_order_release);
  playing_ = false;
  onComplete_ = nullptr;
}

void SoundChannel::setOnComplete(std::function<void()> callback, LifeToken owner) {
  onComplete_ = std::move(callback);
  completeOwner_ = std::move(owner);
}

void SoundChannel::finish(double positionMs) {
  // A channel that was stopped earlier keeps the position it was stopped at.
  if (playing_) endPosition_ = positionMs;
  playing_ = false;
}

}  // namespace umbrakor::runtime
