#pragma once
// One of the sound controller's playback slots: it loads its sound, plays it once, in a loop or
// in a gapless loop, fades it in and out, and frees itself at the end.
//
// A fade moves a level from 0 to 1 (or back) and the channel plays at that level times the
// track's volume, so a volume change during a fade is heard at once and holds when it ends.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/control/sound/SoundLoader.h"
#include "game/control/sound/SoundParamsVO.h"
#include "game/interfaces/IDisposable.h"
#include "game/interfaces/ISoundTrack.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::runtime {
class Mixer;
}

namespace umbrakor::game {

class SoundTrack : public ISoundTrack, public IDisposable, public runtime::LifetimeOwner {
 public:
  static constexpr int LOOP_DELAY = 2257;
  static constexpr int LOOP_END_CUT = 1152;
  static constexpr int BUFFER_SIZE = 4096;

  /// What a track plays through; all must outlive it.
  struct Services {
    runtime::Mixer* mixer = nullptr;
    SoundLoader* loader = nullptr;
    SoundParamsVO::RandomSource random;
  };

  SoundTrack(int id, Services services);
  ~SoundTrack() override;
  SoundTrack(const SoundTrack&) = delete;
  SoundTrack& operator=(const SoundTrack&) = delete;

  void init(std::shared_ptr<SoundParamsVO> parameters, const std::string& group);
  /// Loads and plays; a given sound plays at once.
  void play(std::function<void(SoundTrack&)> onComplete = nullptr,
            runtime::SoundPtr sound = nullptr);
  void stop();
  void updateVolume();
  void dispose() override;

  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] const std::optional<std::string>& group() const { return group_; }
  [[nodiscard]] std::optional<std::string> name() const;
  [[nodiscard]] const std::shared_ptr<SoundParamsVO>& parameters() const { return parameters_; }
  [[nodiscard]] int state() const { return state_; }
  void setOnTrackComplete(std::function<void(SoundTrack&)> callback) {
    onComplete_ = std::move(callback);
  }
  /// True while a fade of the channel runs.
  [[nodiscard]] bool fading() const { return fade_ && fade_->running(); }
  /// The channel that plays, or null (tests and diagnostics).
  [[nodiscard]] const runtime::SoundChannelPtr& channel() const { return channel_; }
  /// The gapless loop's length and position in frames; 0 for other sounds.
  [[nodiscard]] int loopLength() const { return loopLength_; }
  [[nodiscard]] int loopPosition() const { return loopPosition_; }
  /// Fills one block of a gapless loop (the mixer calls it through the stream).
  int fillLoop(std::span<float> out, int frames);

 private:
  void onLoaded(const runtime::SoundPtr& sound);
  void onLoadFailed(int code, const std::string& kind, const std::string& reason);
  void start(const runtime::SoundPtr& sound);
  void onChannelComplete();
  void fadeTo(double level, std::function<void()> onDone);
  void applyVolume();

  int id_;
  Services services_;
  std::optional<std::string> group_;
  std::shared_ptr<SoundParamsVO> parameters_;
  int state_;
  std::function<void(SoundTrack&)> onComplete_;
  runtime::SoundChannelPtr channel_;
  bool hasTransform_ = false;
  runtime::SoundPtr sound_;
  std::optional<SoundLoader::LoadId> request_;
  int loopLength_ = 0;
  int loopPosition_ = 0;
  /// The fade's level, 0 to 1; the channel plays at it times the volume.
  double level_ = 1;
  std::shared_ptr<int> fadeTarget_ = std::make_shared<int>(0);
  runtime::TweenPtr fade_;
};

}  // namespace umbrakor::game
