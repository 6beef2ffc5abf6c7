#pragma once
// A decoded sound: interleaved stereo float samples at the mixer's rate, shared and immutable, so
// any number of channels can play it at once and the device thread can read it without locks.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace umbrakor::runtime {

/// The one rate and layout everything is decoded and mixed at.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

class Sound {
 public:
  /// `samples` holds frames * 2 interleaved values (left, right).
  explicit Sound(std::vector<float> samples) : samples_(std::move(samples)) {
    samples_.resize(samples_.size() / kChannels * kChannels);
  }

  /// Number of stereo frames.
  [[nodiscard]] std::size_t frames() const { return samples_.size() / kChannels; }
  /// Length in milliseconds (frames / 44.1), fraction included.
  [[nodiscard]] double lengthMs() const {
    return static_cast<double>(frames()) * 1000.0 / kSampleRate;
  }
  /// All samples, interleaved left/right.
  [[nodiscard]] std::span<const float> samples() const { return samples_; }
  /// The samples of frames [first, first + count), clamped to the sound.
  [[nodiscard]] std::span<const float> frameSpan(std::size_t first, std::size_t count) const;

 private:
  std::vector<float> samples_;
};

using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace umbrakor::runtime
