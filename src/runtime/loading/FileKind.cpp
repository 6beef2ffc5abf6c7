/*
 * Classifies a buffer by trying binary signatures first and then looking for the root element of
 * XML text. The helpers look straight into the caller's bytes without copying them, and a buffer
 * too short for a signature simply fails that test.
 */
#include "runtime/loading/FileKind.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace umbrakor::runtime {

namespace {

// Compares as unsigned bytes, since char may be signed and the 0x89 of a PNG signature would then
// not match.
bool startsWith(std::span<const std::uint8_t> bytes, std::string_view magic, std::size_t at = 0) {
  return bytes.size() >= at + magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

// An MPEG audio frame header: 11 sync bits, a valid version, layer, bitrate and sample rate.
bool isMpegFrame(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xff || (b[1] & 0xe0) != 0xe0) {
    return false;
  }
  // The refused values are the reserved or invalid codes of their fields, which weeds out other
  // data that happens to start with the sync bits. For example, ff fb 90 00 gives version 3, layer
  // 1, bitrate 9 and rate 0, and passes.
  const int version = (b[1] >> 3) & 3;
  const int layer = (b[1] >> 1) & 3;
  const int bitrate = b[2] >> 4;
  const int rate = (b[2] >> 2) & 3;
  return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

// Skips a BOM, whitespace, the declaration, comments and processing instructions, and returns
// the root element's name, or empty when the text does not look like XML.
std::string_view rootName(std::span<const std::uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());  // NOLINT
  if (text.starts_with("\xef\xbb\xbf")) {
    text.remove_prefix(3);
  }
  while (true) {
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text[start] != '<') {
      return {};
    }
    text.remove_prefix(start);
    std::string_view close;
    // Comments have to be told apart before the general declaration form, because their text may
    // contain a closing bracket of its own.
    if (text.starts_with("<?")) {
      close = "?>";
    } else if (text.starts_with("<!--")) {
      close = "-->";
    } else if (text.starts_with("<!")) {
      close = ">";
    } else {
      text.remove_prefix(1);
      // With no terminator, substr takes the rest, so a buffer cut right after the name still
      // yields it. A closing tag starts with a slash, gives an empty name and is refused.
      const auto end = text.find_first_of(" \t\r\n/>");
      const auto name = text.substr(0, end);
      const bool ok =
          !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_' ||
                            static_cast<unsigned char>(name[0]) >= 0x80);
      return ok ? name : std::string_view{};
    }
    const auto end = text.find(close);
    if (end == std::string_view::npos) {
      return {};
    }
    text.remove_prefix(end + close.size());
  }
}

}  // namespace

FileKind sniffFileKind(std::span<const std::uint8_t> bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) {
    return FileKind::Png;
  }
  // RIFF alone is not enough, as WAV files begin with it too; the form type at offset 8 decides.
  if (startsWith(bytes, "RIFF") && startsWith(bytes, "WEBP", 8)) {
    return FileKind::WebP;
  }
  if (startsWith(bytes, "\xff\xd8\xff")) {
    return FileKind::Jpeg;
  }
  if (startsWith(bytes, "ID3") || isMpegFrame(bytes)) {
    return FileKind::Mp3;
  }
  const auto root = rootName(bytes);
  if (root.empty()) {
    return FileKind::Unknown;
  }
  return root == "movie" ? FileKind::Movie : FileKind::Xml;
}

std::string_view fileKindName(FileKind kind) {
  // Indexed by enum value, so the order must follow the declaration of FileKind; at() throws
  // std::out_of_range for a value past the table.
  static constexpr std::array<std::string_view, 7> kNames = {"unknown", "PNG", "WebP", "JPEG",
                                                             "MP3",     "XML", "movie"};
  return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace umbrakor::runtime
