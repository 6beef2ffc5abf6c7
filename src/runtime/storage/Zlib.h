#pragma once
// Byte buffers in the zlib format (a two-byte header, deflate data and an Adler-32 check), the
// form the save file and the compressed dialogs documents are stored in.
//
// Inflating is capped: data that would grow past the cap fails instead of taking all memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umbrakor::runtime {

struct InflateResult {
  std::optional<std::vector<std::uint8_t>> bytes;  ///< absent on failure
  std::string error;                               ///< why it failed
  [[nodiscard]] bool ok() const { return bytes.has_value(); }
};

class Zlib {
 public:
  /// The cap the game uses for its documents and save.
  static constexpr std::size_t kDefaultCap = std::size_t{16} << 20;

  /// `level` from 0 (store) to 9 (smallest), or -1 for zlib's default; else invalid_argument.
  [[nodiscard]] static std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data,
                                                          int level = 6);
  [[nodiscard]] static std::vector<std::uint8_t> compress(std::string_view text, int level = 6);
  /// Fails on data that is not zlib, is cut short, has a bad check or inflates past `cap`.
  [[nodiscard]] static InflateResult decompress(std::span<const std::uint8_t> data,
                                                std::size_t cap = kDefaultCap);
};

}  // namespace umbrakor::runtime
