#pragma once
// The bytes of the save file: an XML declaration line and the pretty-printed document, with the
// platform's line endings, in UTF-8, compressed in the zlib format.
//
// Reading treats the file as outside input: inflating stops at 16 MiB, the text must be
// well-formed UTF-8 and well-formed XML, and any failure says why.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace umbrakor::game {

class SaveFormat {
 public:
  static constexpr const char* DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  /// Inflated saves larger than this are unreadable.
  static constexpr std::size_t MAX_INFLATED = std::size_t{16} << 20;
#ifdef _WIN32
  static constexpr const char* LINE_ENDING = "\r\n";
#else
  static constexpr const char* LINE_ENDING = "\n";
#endif

  /// One element per line, two spaces per level, attributes in the order they were set,
  /// childless elements self-closed, character data sections kept.
  static std::string print(const pugi::xml_node& root);
  /// The declaration, a line break and the printed document, line breaks as the platform's.
  static std::string text(const pugi::xml_node& root);
  static std::vector<std::uint8_t> encode(const pugi::xml_node& root);

  struct Decoded {
    std::unique_ptr<pugi::xml_document> document;  ///< null when unreadable
    std::string error;
  };
  static Decoded decode(std::span<const std::uint8_t> bytes);
};

}  // namespace umbrakor::game
