/*
 * Cuts a view out of a sound's samples without copying, so the span is valid only while the sound
 * lives.
 */
#include "runtime/audio/Sound.h"

#include <algorithm>

namespace umbrakor::runtime {

std::span<const float> Sound::frameSpan(std::size_t first, std::size_t count) const {
  const std::size_t total = frames();
  first = std::min(first, total);
  // `first` is already clamped, so this subtraction can't wrap; a start past the end gives an
  // empty span.
  count = std::min(count, total - first);
  return std::span<const float>(samples_).subspan(first * kChannels, count * kChannels);
}

}  // namespace umbrakor::runtime
