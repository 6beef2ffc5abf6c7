#pragma once
// Reads the frame count that an encoder writes into the first, silent frame of an MP3 file (its
// info frame). The decoder does not use the frame for trimming; the count only tells a file that
// was cut short at a frame boundary, which decoding alone cannot see.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace umbrakor::runtime {

struct Mp3InfoFrame {
  std::size_t audioFrames = 0;      ///< frames after the info frame
  std::size_t samplesPerFrame = 0;  ///< 1152, or 576 for the half-rate versions

  /// Nullopt when the file starts with no info frame or it holds no count.
  [[nodiscard]] static std::optional<Mp3InfoFrame> read(std::span<const std::uint8_t> bytes);
};

}  // namespace umbrakor::runtime
