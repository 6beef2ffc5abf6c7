#pragma once
// Volume and pan of one channel. Pan runs from -1 (left only) over 0 (both at full) to 1 (right
// only): it attenuates the far side and never boosts the near one.

#include <algorithm>

namespace umbrakor::runtime {

struct SoundTransform {
  float volume = 1;  ///< 0 silent, 1 as recorded
  float pan = 0;     ///< -1 left to 1 right

  [[nodiscard]] float leftGain() const { return volume * std::clamp(1.0f - pan, 0.0f, 1.0f); }
  [[nodiscard]] float rightGain() const { return volume * std::clamp(1.0f + pan, 0.0f, 1.0f); }
  bool operator==(const SoundTransform&) const = default;
};

}  // namespace umbrakor::runtime
