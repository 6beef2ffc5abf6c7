/*
 * Works byte by byte on UTF-8 texts, which is safe for multi-byte characters since it only matches
 * or changes ASCII bytes.
 */
#include "game/utils/StringUtils.h"

namespace umbrakor::game {

std::string StringUtils::correctString(const std::optional<std::string>& input) {
  if (!input) return "   ";
  const std::string& text = *input;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  std::string out;
  out.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    // The pair must lie inside the trimmed range, so a lone backslash at the end is kept as it is.
    if (text[i] == '\\' && i + 1 < end && (text[i + 1] == 'n' || text[i + 1] == 'N')) {
      out += '\n';
      ++i;
    } else if (text[i] != '\r') {
      out += text[i];
    }
  }
  return out;
}

std::string StringUtils::toUpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::size_t StringUtils::characterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    // Continuation bytes look like 10xxxxxx and are skipped: "é" is C3 A9 and counts once.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  }
  return count;
}

}  // namespace umbrakor::game
