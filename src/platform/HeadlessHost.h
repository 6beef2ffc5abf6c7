#pragma once
// The machine without a window, for the scripted player and the tests: a virtual clock that only
// wait() moves, a seeded random source, an input queue that feeds the same input path as the
// real host, the software renderer for screenshots, and a silent sound output that keeps time.
// Outside links and rating prompts are recorded instead of shown.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HeadlessAudioOutput.h"
#include "platform/LocalRatingService.h"
#include "platform/SdlRenderer.h"
#include "runtime/host/Host.h"

namespace umbrakor::platform {

struct HeadlessOptions {
  int width = 1366;
  int height = 768;
  std::string language = "en";
  std::uint64_t seed = 1;
  /// Absent: a fresh temporary folder, removed when the host ends.
  std::optional<std::filesystem::path> storage;
  std::filesystem::path assets;
  /// The rating dialog's answer; absent: the player closes it.
  std::optional<LocalRatingService::Choice> ratingAnswer = LocalRatingService::Choice::Later;
};

class HeadlessHost final : public runtime::Host {
 public:
  explicit HeadlessHost(HeadlessOptions options);
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  HeadlessHost(HeadlessHost&&) = delete;
  HeadlessHost& operator=(HeadlessHost&&) = delete;

  [[nodiscard]] double now() const override { return clock_; }
  double random() override;
  std::vector<runtime::InputEvent> pollInput() override;
  /// Moves the virtual clock on by `seconds` (and the sound with it); a negative value, which
  /// waits for input only, moves it to the deadline, if one is set.
  void wait(double seconds) override;
  runtime::Renderer& renderer() override { return *renderer_; }
  runtime::AudioOutput& audio() override { return audio_; }
  [[nodiscard]] runtime::SystemInfo systemInfo() const override;
  [[nodiscard]] std::filesystem::path assetsDir() const override { return options_.assets; }
  [[nodiscard]] std::filesystem::path storageDir() const override { return storage_; }
  void setKeepAwake(bool on) override { keepAwake_ = on; }
  void setDisplayVisible(bool visible) override { displayVisible_ = visible; }
  void openLink(const std::string& url) override { links_.push_back(url); }
  runtime::RatingService* ratingService() override { return &rating_; }
  void requestQuit() override { quit_ = true; }
  [[nodiscard]] bool quitRequested() const override { return quit_; }

  // ---- for the scripted player and the tests ------------------------------------------------
  /// Queues input for the next pollInput().
  void queueInput(runtime::InputEvent input) { queue_.push_back(input); }
  [[nodiscard]] bool inputPending() const { return !queue_.empty(); }
  /// Where a wait for input only ends; absent: such a wait returns at once.
  void setDeadline(std::optional<double> at) { deadline_ = at; }
  /// Writes what the display shows as a PNG.
  void screenshot(const std::filesystem::path& file);
  [[nodiscard]] SdlRenderer& sdlRenderer() { return *renderer_; }
  [[nodiscard]] HeadlessAudioOutput& headlessAudio() { return audio_; }
  [[nodiscard]] const std::vector<std::string>& links() const { return links_; }
  /// The texts of every rating dialog shown, in order.
  [[nodiscard]] const std::vector<runtime::RatingService::Texts>& ratingPrompts() const {
    return prompts_;
  }
  [[nodiscard]] bool keepAwake() const { return keepAwake_; }
  [[nodiscard]] bool displayVisible() const { return displayVisible_; }

 private:
  HeadlessOptions options_;
  std::filesystem::path storage_;
  bool ownStorage_ = false;
  std::unique_ptr<SdlRenderer> renderer_;
  HeadlessAudioOutput audio_;
  std::vector<runtime::RatingService::Texts> prompts_;
  LocalRatingService rating_;
  std::uint64_t randomState_;
  std::deque<runtime::InputEvent> queue_;
  std::vector<std::string> links_;
  std::optional<double> deadline_;
  double clock_ = 0;
  bool keepAwake_ = false;
  bool displayVisible_ = true;
  bool quit_ = false;
};

}  // namespace umbrakor::platform
