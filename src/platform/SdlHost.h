#pragma once
// The real machine: a window (full screen unless a size is given) drawn by the GPU when there is
// one, the sound card, mouse and touch as one pointer, the hardware keys, focus as activation,
// keep-awake, outside links, the user's data folder and the system's rating prompt.

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/HostOptions.h"
#include "platform/LocalRatingService.h"
#include "platform/SdlAudioOutput.h"
#include "platform/SdlHandles.h"
#include "platform/SdlInput.h"
#include "platform/SdlRenderer.h"
#include "runtime/host/Host.h"

namespace umbrakor::platform {

class SdlHost final : public runtime::Host {
 public:
  /// Opens the window and finds the assets and the storage folder. Throws StartError, whose
  /// text is one line for the player, when there is no display or no assets.
  explicit SdlHost(const HostOptions& options);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  SdlHost(SdlHost&&) = delete;
  SdlHost& operator=(SdlHost&&) = delete;

  [[nodiscard]] double now() const override;
  double random() override;
  std::vector<runtime::InputEvent> pollInput() override;
  void wait(double seconds) override;
  runtime::Renderer& renderer() override { return *renderer_; }
  runtime::AudioOutput& audio() override { return audio_; }
  [[nodiscard]] runtime::SystemInfo systemInfo() const override;
  [[nodiscard]] std::filesystem::path assetsDir() const override { return assets_; }
  [[nodiscard]] std::filesystem::path storageDir() const override { return storage_; }
  void setKeepAwake(bool on) override;
  void setDisplayVisible(bool visible) override { displayVisible_ = visible; }
  void openLink(const std::string& url) override;
  runtime::RatingService* ratingService() override { return rating_.get(); }
  void requestQuit() override { quit_ = true; }
  [[nodiscard]] bool quitRequested() const override { return quit_; }

  [[nodiscard]] bool displayVisible() const { return displayVisible_; }
  [[nodiscard]] SDL_Window* window() const { return window_.get(); }

 private:
  void openWindow(const HostOptions& options);
  [[nodiscard]] std::pair<float, float> pointScale() const;

  bool log_ = false;
  std::filesystem::path assets_;
  std::filesystem::path storage_;
  WindowPtr window_;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlAudioOutput audio_;
  SdlInput input_;
  std::unique_ptr<LocalRatingService> rating_;
  std::mt19937_64 random_;
  Uint64 start_ = 0;
  bool displayVisible_ = true;
  bool quit_ = false;
};

}  // namespace umbrakor::platform
