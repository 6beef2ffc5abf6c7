#pragma once
// Shared by the sound tests: a hand-driven audio output, PCM generators and an MP3 maker.

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "runtime/host/Host.h"

namespace umbrakor::runtime::testing {

/// An output whose "device thread" is the test calling pull().
class FakeOutput : public AudioOutput {
 public:
  explicit FakeOutput(bool available = true) : available_(available) {}
  bool open(int sampleRate, AudioMixCallback mix) override {
    rate_ = sampleRate;
    mix_ = std::move(mix);
    open_ = available_;
    return open_;
  }
  void close() override { open_ = false; }
  [[nodiscard]] bool isOpen() const override { return open_; }
  [[nodiscard]] int sampleRate() const override { return rate_; }
  void lock() override {}
  void unlock() override {}

  /// Asks the mixer for `frames` frames, as the device would.
  std::vector<float> pull(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mix_(out.data(), frames);
    return out;
  }

 private:
  bool available_;
  bool open_ = false;
  int rate_ = 0;
  AudioMixCallback mix_;
};

/// A two-note 16-bit mono tone of `frames` frames. Both notes fit a whole number of periods into
/// it, so it loops without a seam, and together they repeat only once per loop, so a position
/// within it can be told by correlation.
inline double loopingToneAt(int frames, int frame) {
  const double t = 2.0 * std::numbers::pi * frame / frames;
  return 0.3 * std::sin(440 * t) + 0.2 * std::sin(97 * t);
}
inline std::vector<std::int16_t> loopingTone(int frames) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    pcm[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(std::lround(32767.0 * loopingToneAt(frames, i)));
  }
  return pcm;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool haveLame() { return std::system("command -v lame >/dev/null 2>&1") == 0; }

/// A scratch file name of this process alone: the test runner runs tests side by side.
inline std::filesystem::path scratchFile(const std::string& tag, const std::string& extension) {
  return std::filesystem::temp_directory_path() /
         ("umbrakor_" + tag + "_" + std::to_string(::getpid()) + extension);
}

/// Encodes mono 44100 Hz PCM with the lame command line; nullopt when it is not installed.
inline std::optional<std::vector<std::uint8_t>> encodeWithLame(const std::vector<std::int16_t>& pcm,
                                                               const std::string& tag) {
  if (!haveLame()) return std::nullopt;
  const auto raw = scratchFile(tag, ".raw");
  const auto mp3 = scratchFile(tag, ".mp3");
  {
    std::ofstream out(raw, std::ios::binary);
    for (const std::int16_t sample : pcm) {
      const auto value = static_cast<std::uint16_t>(sample);
      out.put(static_cast<char>(value & 0xFF));
      out.put(static_cast<char>(value >> 8));
    }
  }
  const std::string command =
      "lame -r -s 44.1 --bitwidth 16 --signed --little-endian -m m "
      "-b 56 --resample 44.1 --silent '" +
      raw.string() + "' '" + mp3.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  auto bytes = readBytes(mp3);
  std::filesystem::remove(raw);
  std::filesystem::remove(mp3);
  return bytes;
}

inline std::filesystem::path fixtureDir() {
  const char* root = std::getenv("UMBRAKOR_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : UMBRAKOR_SOURCE_DIR) / "tests" / "runtime" /
         "audio";
}

}  // namespace umbrakor::runtime::testing
