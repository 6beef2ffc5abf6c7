#pragma once
// The sound card through SDL: float stereo at the mixer's rate; SDL's audio thread calls the
// mixer. Without a device open() fails and the mixer plays on in silence by the clock.

#include <SDL.h>

#include "runtime/host/Host.h"

namespace umbrakor::platform {

class SdlAudioOutput final : public runtime::AudioOutput {
 public:
  /// `log`: say so on standard error when there is no device.
  explicit SdlAudioOutput(bool log = false) : log_(log) {}
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  SdlAudioOutput(SdlAudioOutput&&) = delete;
  SdlAudioOutput& operator=(SdlAudioOutput&&) = delete;

  bool open(int sampleRate, runtime::AudioMixCallback mix) override;
  void close() override;
  [[nodiscard]] bool isOpen() const override { return device_ != 0; }
  [[nodiscard]] int sampleRate() const override { return rate_; }
  void lock() override;
  void unlock() override;

 private:
  static void callback(void* self, Uint8* stream, int bytes);

  bool log_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  runtime::AudioMixCallback mix_;
};

}  // namespace umbrakor::platform
