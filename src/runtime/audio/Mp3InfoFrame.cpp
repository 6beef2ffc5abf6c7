/*
 * Finds the frame count an encoder left in the first MP3 frame. `read` skips a leading ID3v2 tag,
 * checks the frame header, derives from its version and channel mode where the marker must lie,
 * and takes the count behind it. Each failed check gives nullopt, so a caller can't tell a
 * malformed start from a file without a count.
 */
#include "runtime/audio/Mp3InfoFrame.h"

#include <cstring>

namespace umbrakor::runtime {
namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(bytes[at]) << 24U) |
         (static_cast<std::uint32_t>(bytes[at + 1]) << 16U) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 8U) | bytes[at + 3];
}

// Where the first frame starts: after an ID3v2 tag when there is one.
std::size_t firstFrameOffset(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 10 || std::memcmp(bytes.data(), "ID3", 3) != 0) return 0;
  // The tag's size is "sync-safe": four bytes of seven bits each.
  std::size_t size = 0;
  // Sizes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the frame starts at 267, or at 277 with a footer.
  for (std::size_t i = 6; i < 10; ++i) size = (size << 7U) | (bytes[i] & 0x7FU);
  const bool footer = (bytes[5] & 0x10U) != 0;
  return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::optional<Mp3InfoFrame> Mp3InfoFrame::read(std::span<const std::uint8_t> bytes) {
  const std::size_t frame = firstFrameOffset(bytes);
  if (frame + 4 > bytes.size()) return std::nullopt;
  const auto header = bytes.subspan(frame);
  const bool sync = header[0] == 0xFF && (header[1] & 0xE0U) == 0xE0U;
  const unsigned version = (header[1] >> 3U) & 0x3U;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const unsigned layer = (header[1] >> 1U) & 0x3U;    // 1: layer III
  if (!sync || version == 1 || layer != 1) return std::nullopt;
  const bool mono = ((header[3] >> 6U) & 0x3U) == 3;
  const bool mpeg1 = version == 3;
  const std::size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  const std::size_t tag = 4 + sideInfo;
  // The marker, flags and count take four bytes each. For MPEG-1 stereo the marker is at 4 + 32 =
  // 36, so 48 bytes must be there before any are read.
  if (tag + 12 > header.size()) return std::nullopt;
  if (std::memcmp(&header[tag], "Xing", 4) != 0 && std::memcmp(&header[tag], "Info", 4) != 0) {
    return std::nullopt;
  }
  const std::uint32_t flags = bigEndian(header, tag + 4);
  // Bit 0 says that the count is present; without it the bytes at `tag + 8` mean something else.
  if ((flags & 1U) == 0) return std::nullopt;
  return Mp3InfoFrame{bigEndian(header, tag + 8), mpeg1 ? 1152U : 576U};
}

}  // namespace umbrakor::runtime
