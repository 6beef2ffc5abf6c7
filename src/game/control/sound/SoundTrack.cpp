/*
 * Takes one sound from request to silence and then makes the slot reusable. init stores the
 * parameters, play asks the loader for the file, and onLoaded passes the decoded sound to start,
 * which opens a mixer channel. A natural end, a stop, a failed load and a refused channel all lead
 * to dispose, which empties the slot. Loads, channel callbacks and fades are tied to the track's
 * life token, because their lambdas hold a bare pointer to it.
 */
#include "game/control/sound/SoundTrack.h"

#include <algorithm>
#include <cmath>

#include "game/control/sound/SoundParams.h"
#include "game/params/ExternalLinks.h"
#include "game/utils/Logger.h"
#include "runtime/audio/Mixer.h"

namespace umbrakor::game {

SoundTrack::SoundTrack(int id, Services services)
    : id_(id), services_(std::move(services)), state_(SoundParams::TRACK_STATE_EMPTY) {}

// A pending load is not cancelled here; it was started with the life token, and the loader does
// not report to a dead owner.
SoundTrack::~SoundTrack() {
  if (fade_) fade_->kill();
  if (channel_) channel_->stop();
}

std::optional<std::string> SoundTrack::name() const {
  if (!parameters_) return std::nullopt;
  return parameters_->name;
}

// Leaves the channel, load, callback and loop state alone, so a used track needs dispose before
// it.
void SoundTrack::init(std::shared_ptr<SoundParamsVO> parameters, const std::string& group) {
  parameters_ = std::move(parameters);
  group_ = group;
  state_ = SoundParams::TRACK_STATE_INITED;
}

void SoundTrack::play(std::function<void(SoundTrack&)> onComplete, runtime::SoundPtr sound) {
  if (!parameters_) return;
  // Without an argument, a callback set through setOnTrackComplete stays in force.
  if (onComplete) onComplete_ = std::move(onComplete);
  state_ = SoundParams::TRACK_STATE_LOADING;
  if (sound) {
    onLoaded(sound);
    return;
  }
  // Read once and kept, because url() may pick another file at each call and the error text must
  // name the one requested.
  const std::string path = ExternalLinks::SOUNDS_URL() + parameters_->url(services_.random);
  if (services_.loader == nullptr) return;
  request_ = services_.loader->load(
      path, lifeToken(), [this](const runtime::SoundPtr& loaded) { onLoaded(loaded); },
      [this, path](int code, const std::string& kind, const std::string& reason) {
        onLoadFailed(code, kind, reason + " :: URL: " + path);
      });
}

void SoundTrack::onLoadFailed(int code, const std::string& kind, const std::string& reason) {
  // The load is over, so its id is forgotten before dispose could cancel it.
  request_.reset();
  Logger::log("ON SOUND ERROR: " + std::to_string(code) + " : " + kind + " : " + reason);
  dispose();
}

void SoundTrack::onLoaded(const runtime::SoundPtr& sound) {
  request_.reset();
  if (!sound || sound->frames() == 0) {
    // An empty file would hold its slot for good, and silence every later request of a sound
    // that may not overlap itself; it frees the slot instead.
    Logger::log("dla dźwięku '" + parameters_->name + "' plik jest pusty", Logger::ERROR);
    dispose();
    return;
  }
  // Held for the whole playback, since fillLoop reads its frames block by block.
  sound_ = sound;
  if (parameters_->autoplay) start(sound);
}

void SoundTrack::start(const runtime::SoundPtr& sound) {
  hasTransform_ = true;
  // A fading sound starts silent and is raised by fadeTo at the end of this method.
  level_ = parameters_->tween ? 0 : 1;
  const runtime::SoundTransform transform{static_cast<float>(level_ * parameters_->volume), 0};
  auto* mixer = services_.mixer;
  if (mixer != nullptr && parameters_->loops > 0 && parameters_->exactLoops) {
    Logger::log("EXACT LOOPS dla dźwięku: " + parameters_->name);
    // The loop leaves out LOOP_DELAY frames at the start and LOOP_END_CUT at the end: 100000
    // frames give 100000 - 1152 - 2257 = 96591. A result of zero or less selects the plain loop
    // below.
    const double frames = sound->lengthMs() * runtime::kSampleRate / 1000.0 - LOOP_END_CUT;
    loopLength_ = static_cast<int>(frames) - LOOP_DELAY;
    loopPosition_ = 0;
  }
  if (mixer == nullptr) {
    channel_.reset();
  } else if (loopLength_ > 0) {
    runtime::GeneratedStream stream;
    stream.fill = [this](std::span<float> out, int frames) { return fillLoop(out, frames); };
    stream.blockFrames = BUFFER_SIZE;
    stream.owner = lifeToken();
    channel_ = mixer->play(std::move(stream), transform);
  } else {
    // Too short for the gapless loop: it plays as a plain loop.
    loopLength_ = 0;
    const int passes = parameters_->loops > 0 ? parameters_->loops : 1;
    channel_ = mixer->play(sound, 0, passes, transform);
  }
  // Also reached without a mixer. Freeing the slot here keeps it from being occupied by a sound
  // that cannot end.
  if (!channel_) {
    Logger::log("dla dźwięku '" + parameters_->name + "' channel jest null. Wywołuję 'dispose()'",
                Logger::ERROR);
    dispose();
    return;
  }
  state_ = SoundParams::TRACK_STATE_PLAYING;
  channel_->setOnComplete([this] { onChannelComplete(); }, lifeToken());
  if (parameters_->tween) fadeTo(1, nullptr);
}

int SoundTrack::fillLoop(std::span<float> out, int frames) {
  if (!sound_ || loopLength_ <= 0) return 0;
  int written = 0;
  while (written < frames) {
    // A block may cross the loop's end. At position 96000 of 96591, a block of 4096 takes 591
    // frames, wraps to 0 and takes the other 3505.
    const int count = std::min(frames - written, loopLength_ - loopPosition_);
    const auto from = sound_->frameSpan(static_cast<std::size_t>(loopPosition_) + LOOP_DELAY,
                                        static_cast<std::size_t>(count));
    std::copy(from.begin(), from.end(),
              out.begin() + static_cast<std::ptrdiff_t>(written) * runtime::kChannels);
    // Frames the decoded sound lacks (a cut file) are silence.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(written) * runtime::kChannels +
                  static_cast<std::ptrdiff_t>(from.size()),
              out.begin() + static_cast<std::ptrdiff_t>(written + count) * runtime::kChannels,
              0.0F);
    written += count;
    loopPosition_ += count;
    if (loopPosition_ >= loopLength_) loopPosition_ = 0;
  }
  return frames;
}

void SoundTrack::onChannelComplete() {
  // Called through a copy, as the callback may dispose the track and so clear onComplete_ while it
  // runs. It comes before dispose, so it can still read the name and group.
  auto callback = onComplete_;
  state_ = SoundParams::TRACK_STATE_STOPPED;
  if (callback) callback(*this);
  dispose();
}

void SoundTrack::fadeTo(double level, std::function<void()> onDone) {
  // One fade at a time; two would both write level_.
  if (fade_) fade_->kill();
  runtime::TweenChannel channel;
  channel.key = "level";
  channel.get = [this] { return static_cast<float>(level_); };
  channel.set = [this](float value) {
    level_ = value;
    applyVolume();
  };
  channel.to = static_cast<float>(level);
  runtime::TweenOptions options;
  options.ease = runtime::Ease::QuadOut;
  options.onComplete = std::move(onDone);
  options.owner = lifeToken();
  fade_ = runtime::Tween::to(std::weak_ptr<const void>(fadeTarget_), parameters_->tweenTime,
                             {channel}, std::move(options));
}

void SoundTrack::stop() {
  // With tween set, the slot stays taken until the fade ends, and only then are the callback and
  // dispose run. In the other case dispose drops the callback without calling it.
  if (channel_ && parameters_ && parameters_->tween) {
    fadeTo(0, [this] {
      auto callback = onComplete_;
      if (callback) callback(*this);
      dispose();
    });
    return;
  }
  dispose();
}

void SoundTrack::applyVolume() {
  if (!channel_ || !hasTransform_ || !parameters_) return;
  // Starts from the channel's present transform, so only the volume changes. Level 0.5 at volume
  // 0.8 gives 0.4.
  auto transform = channel_->transform();
  transform.volume = static_cast<float>(level_ * parameters_->volume);
  channel_->setTransform(transform);
}

void SoundTrack::updateVolume() { applyVolume(); }

void SoundTrack::dispose() {
  if (fade_) {
    fade_->kill();
    fade_.reset();
  }
  if (channel_) {
    // Unhooked before the stop, so that stopping cannot lead back into onChannelComplete.
    channel_->setOnComplete(nullptr);
    channel_->stop();
    channel_.reset();
  }
  if (request_ && services_.loader != nullptr) services_.loader->cancel(*request_);
  request_.reset();
  sound_.reset();
  state_ = SoundParams::TRACK_STATE_EMPTY;
  group_.reset();
  parameters_.reset();
  onComplete_ = nullptr;
  loopLength_ = 0;
  loopPosition_ = 0;
  // Back to full level, as a fade-out leaves it near 0.
  level_ = 1;
}

}  // namespace umbrakor::game
