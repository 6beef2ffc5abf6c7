/*
 * Plays the host's part without a display, with simulated time and queued input in place of real
 * ones. Time stands still until wait() moves the clock and the sound output by the same amount,
 * and pollInput() hands over the whole queue at once. Links and rating prompts end up in lists
 * that the caller can read back. A storage folder named in the options stays on disk, while a
 * temporary one goes with the host.
 */
#include "platform/HeadlessHost.h"

#include <random>
#include <system_error>

#include "platform/PngFile.h"
#include "platform/StartError.h"
#include "platform/SystemDescription.h"

namespace umbrakor::platform {

namespace {

std::filesystem::path freshTemporaryFolder() {
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / ("umbrakor-" + std::to_string(entropy()));
    std::error_code error;
    // The result is false for a name already taken as well as for an error, so a folder left by
    // another run is never shared; the loop draws a new name.
    if (std::filesystem::create_directory(dir, error)) return dir;
  }
  throw StartError("cannot make a temporary storage folder");
}

// splitmix64: a small generator whose sequence is fixed by its seed on every machine.
std::uint64_t nextRandom(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31U);
}

}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : options_(std::move(options)),
      storage_(options_.storage ? *options_.storage : freshTemporaryFolder()),
      ownStorage_(!options_.storage),
      renderer_(SdlRenderer::forSurface(options_.width, options_.height)),
      rating_(
          storage_ / "rating.txt",
          [this](const runtime::RatingService::Texts& texts) {
            prompts_.push_back(texts);
            return options_.ratingAnswer;
          },
          [this](const std::string& url) { openLink(url); }),
      randomState_(options_.seed) {
  // The rating service has already tried to read its file by now; in a folder that does not exist
  // yet it finds none and keeps its defaults.
  std::error_code error;
  std::filesystem::create_directories(storage_, error);
}

HeadlessHost::~HeadlessHost() {
  audio_.close();
  if (ownStorage_) {
    std::error_code error;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(storage_, error);
  }
}

double HeadlessHost::random() {
  // The top 53 bits, as many as a double holds exactly, scaled by 2^-53 give a value from 0 up to,
  // but not including, 1.
  return static_cast<double>(nextRandom(randomState_) >> 11U) * 0x1.0p-53;
}

std::vector<runtime::InputEvent> HeadlessHost::pollInput() {
  std::vector<runtime::InputEvent> out(queue_.begin(), queue_.end());
  queue_.clear();
  return out;
}

void HeadlessHost::wait(double seconds) {
  if (seconds < 0) {
    // With the clock at 3 and the deadline at 5, wait(-1) advances 2 seconds; queued input or a
    // deadline already reached leaves the clock alone.
    if (!deadline_ || *deadline_ <= clock_ || !queue_.empty()) return;
    seconds = *deadline_ - clock_;
  }
  clock_ += seconds;
  audio_.advance(seconds);
}

runtime::SystemInfo HeadlessHost::systemInfo() const {
  runtime::SystemInfo info = describeSystem();
  info.preferredLanguages = {options_.language};
  info.screenWidth = options_.width;
  info.screenHeight = options_.height;
  info.touch = false;
  return info;
}

void HeadlessHost::screenshot(const std::filesystem::path& file) {
  writePng(*renderer_->readOutput(), file);
}

}  // namespace umbrakor::platform
