/*
 * Feeds an SDL sound device from a mix callback that runs on SDL's audio thread. open() stores the
 * callback before it starts the device, and close() stops the device before dropping it, so the
 * thread never sees it change. Code that shares data with the callback brackets its access with
 * lock() and unlock(), which do nothing without a device.
 */
#include "platform/SdlAudioOutput.h"

#include <cstdio>
#include <cstring>

namespace umbrakor::platform {

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(int sampleRate, runtime::AudioMixCallback mix) {
  close();
  // Only a count of 0 means no device; SDL returns -1 when it cannot list them, and opening is
  // still tried.
  if ((SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) ||
      SDL_GetNumAudioDevices(0) == 0) {
    if (log_) std::fprintf(stderr, "audio: no sound device, playing in silence\n");
    return false;
  }
  mix_ = std::move(mix);
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 23 ms a block
  wanted.callback = &SdlAudioOutput::callback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // With no changes allowed, SDL converts to the hardware's format itself, so the callback gets
  // float stereo at the requested rate. The device starts out paused.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    if (log_) std::fprintf(stderr, "audio: %s, playing in silence\n", SDL_GetError());
    mix_ = nullptr;
    return false;
  }
  rate_ = got.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback to return
  device_ = 0;
  mix_ = nullptr;
}

void SdlAudioOutput::lock() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // A frame is one float for each of the two channels, 8 bytes: a block of 8192 bytes holds 1024
  // frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  if (output->mix_) {
    // SDL hands float samples in a byte buffer that it aligned for them.
    output->mix_(reinterpret_cast<float*>(stream), frames);  // NOLINT
  }
}

}  // namespace umbrakor::platform
