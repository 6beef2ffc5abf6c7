#pragma once
// Clean-up of texts taken from the dialogs documents before they are shown.

#include <optional>
#include <string>

namespace umbrakor::game {

class StringUtils {
 public:
  /// Trims white space at both ends, turns a written "\n" into a line break and drops carriage
  /// returns. A missing text gives three blanks.
  static std::string correctString(const std::optional<std::string>& input);
  /// Upper case of the ASCII letters; other characters stay.
  static std::string toUpperAscii(std::string text);
  /// Number of characters (code points) of a UTF-8 text.
  static std::size_t characterCount(const std::string& text);
};

}  // namespace umbrakor::game
