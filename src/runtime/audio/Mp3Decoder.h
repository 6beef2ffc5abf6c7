#pragma once
// Decodes a whole MP3 file from memory into a Sound at 44100 Hz stereo.
//
// Nothing is trimmed: the encoder's delay and padding stay in the samples, and the info frame
// decodes as the silent frame it is, so loop points measured in frames of the file hold exactly
// (an encoder's output starts its music at frame 2257). Only the info frame's frame count is
// read, to tell a file that was cut short. Other rates are resampled, mono is doubled.
// Decoding keeps no shared state, so loaders may call it from worker threads.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "runtime/audio/Sound.h"

namespace umbrakor::runtime {

class Mp3Decoder {
 public:
  /// Throws LoadError (naming `name`) for data that holds no MP3 audio or is cut short.
  static SoundPtr decode(std::span<const std::uint8_t> bytes, const std::string& name);
  /// Reads and decodes a file; throws LoadError when it cannot be read or decoded.
  static SoundPtr decodeFile(const std::filesystem::path& file);
};

}  // namespace umbrakor::runtime
