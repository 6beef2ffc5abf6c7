#pragma once
// Converts interleaved stereo samples between rates, for the rare file not at 44100 Hz.
// Cubic (Catmull-Rom) interpolation: cheap, and far cleaner than linear at these ratios.

#include <span>
#include <vector>

namespace umbrakor::runtime {

class Resampler {
 public:
  [[nodiscard]] static std::vector<float> stereo(std::span<const float> samples, int fromRate,
                                                 int toRate);
};

}  // namespace umbrakor::runtime
