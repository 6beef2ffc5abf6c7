/*
 * Plays sounds and generated streams on a fixed pool of voices, mixed by the output's callback or,
 * without a device, by poll() following the clock. A voice is set up while the mixing side ignores
 * it, then handed over by storing Playing; once it has ended, poll() takes it back and frees it.
 * Streams pass samples through a ring buffer that the game side fills and the mixing side drains.
 * Callbacks of the game run from play() and poll(), not from mix(), so poll() must be called
 * regularly.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/audio/MixerVoice.h"
#include "runtime/audio/VoiceRenderer.h"

namespace umbrakor::runtime {
namespace {

// Silent play advances in blocks like a device would, and at most this far per poll so that a
// long stall (a debugger, a suspended process) does not make one poll mix for seconds.
constexpr int kSilentBlock = 1024;
constexpr double kMaxSilentSeconds = 2.0;

}  // namespace

Mixer::Mixer(AudioOutput& output, std::function<double()> clock)
    : output_(output), clock_(std::move(clock)), channels_(kMaxVoices) {
  voices_.reserve(kMaxVoices);
  // The voices must all exist before the device opens, because mix() may be called as soon as it
  // does.
  for (std::size_t i = 0; i < kMaxVoices; ++i) voices_.push_back(std::make_shared<MixerVoice>());
  lastClock_ = clock_ ? clock_() : 0;
  deviceOpen_ = output_.open(kSampleRate, [this](float* out, int frames) { mix(out, frames); });
}

Mixer::~Mixer() {
  // Closing comes first: the callback holds a bare pointer to this mixer and walks voices_.
  if (deviceOpen_) output_.close();
  // Channels outlive the mixer as inert handles: mark every voice's generation as gone.
  for (auto& voice : voices_) ++voice->generation;
}

void Mixer::setMasterVolume(float volume) {
  master_.store(std::max(0.0f, volume), std::memory_order_relaxed);
}

void Mixer::setErrorHandler(std::function<void(std::exception_ptr)> handler) {
  errorHandler_ = std::move(handler);
}

std::size_t Mixer::activeChannels() const {
  return static_cast<std::size_t>(std::count_if(channels_.begin(), channels_.end(),
                                                [](const auto& c) { return c && c->playing(); }));
}

// Finds an idle voice and resets its shared state, or returns -1 when all are taken. A voice
// counts as idle only if it is Free and has no channel, since play() registers the channel before
// the state changes. The caller fills in the rest and stores Playing itself.
int Mixer::startVoice(const SoundTransform& transform) {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    MixerVoice& voice = *voices_[i];
    if (channels_[i] || voice.state.load(std::memory_order_acquire) != MixerVoice::Free) continue;
    voice.stopRequested.store(false, std::memory_order_relaxed);
    voice.position.store(0, std::memory_order_relaxed);
    voice.leftGain.store(transform.leftGain(), std::memory_order_relaxed);
    voice.rightGain.store(transform.rightGain(), std::memory_order_relaxed);
    voice.lastLeft = transform.leftGain() * masterVolume();
    voice.lastRight = transform.rightGain() * masterVolume();
    return static_cast<int>(i);
  }
  return -1;
}

SoundChannelPtr Mixer::play(const SoundPtr& sound, double startMs, int loops,
                            const SoundTransform& transform) {
  if (!sound || sound->frames() == 0) return nullptr;
  const int index = startVoice(transform);
  if (index < 0) return nullptr;
  MixerVoice& voice = *voices_[static_cast<std::size_t>(index)];
  voice.isStream = false;
  // Holding the sound keeps the samples behind the raw data pointer alive until collectEnded()
  // lets go of both.
  voice.sound = sound;
  voice.data = sound->samples().data();
  voice.frames = sound->frames();
  const double startFrame = std::max(0.0, startMs) * kSampleRate / 1000.0;
  // A start before 0 begins at the first frame, and one past the end is held to the sound's
  // length. A loop count of 0 or less still plays once.
  voice.startFrame = std::min(voice.frames, static_cast<std::size_t>(std::llround(startFrame)));
  voice.passesLeft = std::max(1, loops);
  voice.position.store(voice.startFrame, std::memory_order_relaxed);
  auto channel = std::make_shared<SoundChannel>(voices_[static_cast<std::size_t>(index)],
                                                voice.generation, transform);
  channels_[static_cast<std::size_t>(index)] = channel;
  // Has to be the last store: its release order makes every field written above visible to mix(),
  // which loads the state with acquire.
  voice.state.store(MixerVoice::Playing, std::memory_order_release);
  return channel;
}

SoundChannelPtr Mixer::play(GeneratedStream stream, const SoundTransform& transform) {
  if (!stream.fill || stream.blockFrames <= 0) return nullptr;
  const int index = startVoice(transform);
  if (index < 0) return nullptr;
  MixerVoice& voice = *voices_[static_cast<std::size_t>(index)];
  voice.isStream = true;
  const auto block = static_cast<std::size_t>(stream.blockFrames);
  // Room for the wanted lead plus two blocks, in whole blocks. With a lead of 10000 and blocks of
  // 4096 that is (2 + 2) * 4096 = 16384 frames, so a refill begun just below the lead, at 9999
  // queued, still fits.
  voice.ringFrames = (static_cast<std::size_t>(streamLead_) / block + 2) * block;
  voice.ring.assign(voice.ringFrames * kChannels, 0.0f);
  voice.written.store(0, std::memory_order_relaxed);
  voice.read.store(0, std::memory_order_relaxed);
  voice.streamEnding.store(false, std::memory_order_relaxed);
  voice.underruns.store(0, std::memory_order_relaxed);
  voice.stream = std::move(stream);
  auto channel = std::make_shared<SoundChannel>(voices_[static_cast<std::size_t>(index)],
                                                voice.generation, transform);
  // Registered before the first refill, because the fill callback runs inside it and may start
  // other sounds. The state is still Free at that point, so the channel is what keeps startVoice()
  // from giving this voice away.
  channels_[static_cast<std::size_t>(index)] = channel;
  refillStream(voice);
  voice.state.store(MixerVoice::Playing, std::memory_order_release);
  return channel;
}

void Mixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);  // NOLINT
  const float master = master_.load(std::memory_order_relaxed);
  for (const auto& voice : voices_) {
    if (voice->state.load(std::memory_order_acquire) != MixerVoice::Playing) continue;
    VoiceRenderer::render(*voice, out, frames, master, false);
  }
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(frames) * kChannels; ++i) {
    // Voices are summed, so two at 0.8 reach 1.6 and are cut to 1.
    out[i] = std::clamp(out[i], -1.0f, 1.0f);  // NOLINT(*-pointer-arithmetic)
  }
}

void Mixer::poll() {
  if (hasDevice()) {
    // Keep the clock current so that losing the device later does not replay the past.
    lastClock_ = clock_ ? clock_() : lastClock_;
  } else {
    advanceSilently();
  }
  // Ended voices are freed before completions are delivered, so a callback that starts the next
  // sound can use the voice just released. A stored error is thrown last, when the other work of
  // this poll is done.
  collectEnded();
  refillStreams();
  deliverCompletions();
  if (firstError_) rethrowFirstError();
}

void Mixer::advanceSilently() {
  const double now = clock_ ? clock_() : lastClock_;
  // A clock that steps back counts as no time. Time beyond the limit is dropped for good, since
  // lastClock_ moves to now regardless.
  const double elapsed = std::clamp(now - lastClock_, 0.0, kMaxSilentSeconds);
  lastClock_ = now;
  silentFrames_ += elapsed * kSampleRate;
  while (silentFrames_ >= 1.0) {
    // With 2500.5 frames due the blocks are 1024, 1024 and 452; the remaining 0.5 is carried to
    // the next poll, so playback does not drift.
    const int block = static_cast<int>(std::min<double>(kSilentBlock, silentFrames_));
    silentFrames_ -= block;
    for (const auto& voice : voices_) {
      if (voice->state.load(std::memory_order_acquire) != MixerVoice::Playing) continue;
      VoiceRenderer::render(*voice, nullptr, block, 0.0f, true);
    }
    // Streams are refilled between blocks, as the game would between device callbacks.
    refillStreams();
  }
}

void Mixer::collectEnded() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    MixerVoice& voice = *voices_[i];
    const int state = voice.state.load(std::memory_order_acquire);
    if (state != MixerVoice::Ended && state != MixerVoice::Finished) continue;
    SoundChannelPtr channel = std::move(channels_[i]);
    channels_[i] = nullptr;
    if (channel) {
      // Asked before finish() is called on the channel. Only a voice that reached Finished with
      // its channel still playing earns a completion; one that is merely Ended does not.
      const bool completes = state == MixerVoice::Finished && channel->playing();
      channel->finish(static_cast<double>(voice.position.load(std::memory_order_relaxed)) * 1000.0 /
                      kSampleRate);
      if (completes) pendingCompletions_.push_back(std::move(channel));
    }
    // Channels carry the generation they were created with, so raising it cuts old handles off
    // before the voice is used again.
    ++voice.generation;
    voice.sound = nullptr;
    voice.data = nullptr;
    voice.stream = GeneratedStream{};
    voice.ring = {};
    voice.state.store(MixerVoice::Free, std::memory_order_release);
  }
}

void Mixer::refillStreams() {
  for (const auto& voice : voices_) {
    if (voice->isStream && voice->state.load(std::memory_order_acquire) == MixerVoice::Playing) {
      refillStream(*voice);
    }
  }
}

void Mixer::refillStream(MixerVoice& voice) {
  if (voice.streamEnding.load(std::memory_order_relaxed)) return;
  const auto block = static_cast<std::uint64_t>(voice.stream.blockFrames);
  for (;;) {
    // Whole blocks only, and the ring holds a whole number of them, so a block never wraps.
    const auto written = voice.written.load(std::memory_order_relaxed);
    // Both counters only grow while a stream plays, and their difference is what is still to be
    // heard; the remainder by ringFrames gives the place in the ring. The acquire load ensures
    // that space counted as free has really been read.
    const auto queued = written - voice.read.load(std::memory_order_acquire);
    if (queued + block > voice.ringFrames || queued >= static_cast<std::uint64_t>(streamLead_)) {
      return;
    }
    const int got = fillBlock(voice, static_cast<std::size_t>(written % voice.ringFrames));
    // Publishes the block only after its samples are written. streamEnding is set after this, so a
    // reader that sees the end also sees the final count.
    voice.written.store(written + static_cast<std::uint64_t>(got), std::memory_order_release);
    if (static_cast<std::uint64_t>(got) < block) {
      voice.streamEnding.store(true, std::memory_order_release);
      return;
    }
  }
}

int Mixer::fillBlock(MixerVoice& voice, std::size_t ringFrame) {
  // Returning 0 is less than a block, so a vanished owner ends the stream once the queued frames
  // have played. A callback that throws ends it the same way.
  if (!alive(voice.stream.owner)) return 0;
  const int block = voice.stream.blockFrames;
  // The device reads only frames already published, so this part of the ring is ours.
  const std::span<float> out =
      std::span<float>(voice.ring)
          .subspan(ringFrame * kChannels, static_cast<std::size_t>(block) * kChannels);
  // Clears old samples from the ring, so whatever the callback leaves unwritten is silence.
  std::fill(out.begin(), out.end(), 0.0f);
  // Hold a copy of the callback: it may stop its own channel or start others.
  const StreamFill fill = voice.stream.fill;
  try {
    return std::clamp(fill(out, block), 0, block);
  } catch (...) {
    report(std::current_exception());
    return 0;
  }
}

void Mixer::deliverCompletions() {
  // Completions may start, stop or complete other channels: deliver from a copy.
  auto due = std::exchange(pendingCompletions_, {});
  for (const auto& channel : due) {
    // Copied so that the function stays alive while it runs, even if it replaces the channel's
    // handler.
    const std::function<void()> callback = channel->onComplete_;
    if (!callback || !alive(channel->completeOwner_)) continue;
    try {
      callback();
    } catch (...) {
      report(std::current_exception());
    }
  }
}

void Mixer::stopAll() {
  for (const auto& channel : channels_) {
    if (channel) channel->stop();
  }
}

// Without a handler only the first error is kept, and poll() rethrows it; later ones are dropped
// until then.
void Mixer::report(std::exception_ptr error) {
  if (errorHandler_) {
    errorHandler_(std::move(error));
  } else if (!firstError_) {
    firstError_ = std::move(error);
  }
}

// The exchange empties firstError_ before throwing, so the same error is not thrown again by the
// next poll.
void Mixer::rethrowFirstError() { std::rethrow_exception(std::exchange(firstError_, nullptr)); }

}  // namespace umbrakor::runtime
