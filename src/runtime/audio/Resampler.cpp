/*
 * Resamples by walking the output frames, mapping each back to a fractional input position and
 * fitting a cubic through the four input frames around it, separately for left and right. Empty
 * input, equal rates or a rate that isn't positive return the samples unchanged.
 */
#include "runtime/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace umbrakor::runtime {
namespace {

// At t = 0 this gives p1 and at t = 1 it gives p2, so neighbouring segments join without a jump.
float catmullRom(float p0, float p1, float p2, float p3, float t) {
  const float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
  const float b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
  const float c = -0.5f * p0 + 0.5f * p2;
  return ((a * t + b) * t + c) * t + p1;
}

}  // namespace

std::vector<float> Resampler::stereo(std::span<const float> samples, int fromRate, int toRate) {
  const std::size_t inFrames = samples.size() / 2;
  if (inFrames == 0 || fromRate <= 0 || toRate <= 0 || fromRate == toRate) {
    return {samples.begin(), samples.end()};
  }
  // Multiplying in 64 bits before dividing keeps the length exact, rounded down: 480 frames from
  // 48000 to 44100 give 441.
  const auto outFrames = static_cast<std::size_t>(
      (static_cast<std::uint64_t>(inFrames) * static_cast<std::uint64_t>(toRate)) /
      static_cast<std::uint64_t>(fromRate));
  std::vector<float> out(outFrames * 2);
  const double step = static_cast<double>(fromRate) / toRate;
  const auto last = static_cast<std::ptrdiff_t>(inFrames) - 1;
  auto at = [&](std::ptrdiff_t frame, int channel) {
    // The curve reaches one frame before and two after `base`, so the first and last frames are
    // repeated beyond the ends.
    const std::ptrdiff_t clamped = std::clamp<std::ptrdiff_t>(frame, 0, last);
    return samples[static_cast<std::size_t>(clamped) * 2 + static_cast<std::size_t>(channel)];
  };
  for (std::size_t i = 0; i < outFrames; ++i) {
    // Computed from `i` rather than by adding up `step`, so rounding errors don't accumulate over
    // a long sound.
    const double source = static_cast<double>(i) * step;
    const auto base = static_cast<std::ptrdiff_t>(std::floor(source));
    const auto t = static_cast<float>(source - static_cast<double>(base));
    for (int ch = 0; ch < 2; ++ch) {
      out[i * 2 + static_cast<std::size_t>(ch)] =
          catmullRom(at(base - 1, ch), at(base, ch), at(base + 1, ch), at(base + 2, ch), t);
    }
  }
  return out;
}

}  // namespace umbrakor::runtime
