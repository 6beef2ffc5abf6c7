/*
 * Reads and writes UTF-8 one code point at a time. The reading functions all advance through next,
 * which moves the byte position forward by at least one on each call, so their loops end on any
 * input. A fault costs one byte and yields U+FFFD, and reading resumes at the byte after it. The
 * views handed back point into the caller's text and own nothing.
 */
#include "runtime/text/Utf8.h"

namespace umbrakor::runtime::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Length of the sequence a lead byte announces, 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80U) return 1;
  if (lead >= 0xC2U && lead <= 0xDFU) return 2;
  if (lead >= 0xE0U && lead <= 0xEFU) return 3;
  if (lead >= 0xF0U && lead <= 0xF4U) return 4;
  // Bytes 0x80 to 0xC1 land here: continuation bytes, plus 0xC0 and 0xC1, which could only begin
  // overlong two-byte forms. So does 0xF5 and above, whose values would pass U+10FFFF.
  return 0;
}

}  // namespace

// The first byte is read unchecked, so pos must be less than text.size().
char32_t next(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const std::size_t size = sequenceLength(lead);
  if (size == 1) {
    ++pos;
    return lead;
  }
  if (size == 0 || pos + size > text.size()) {
    ++pos;
    return kReplacement;
  }
  // The shift keeps just the payload bits of the lead: mask 0x1F for size 2, 0x0F for 3, 0x07 for
  // 4. For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC.
  char32_t c = lead & (0x7FU >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!continuation(byte)) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6U) | (byte & 0x3FU);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed too.
  const bool overlong = (size == 3 && c < 0x800) || (size == 4 && c < 0x10000);
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++pos;
    return kReplacement;
  }
  pos += size;
  return c;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) (void)next(text, pos);
  return count;
}

// Both loops stop at the end of the text, so a first beyond it gives an empty view and a count of
// npos means the rest.
std::string_view substr(std::string_view text, std::size_t first, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < first && pos < text.size(); ++i) (void)next(text, pos);
  std::size_t end = pos;
  for (std::size_t i = 0; i < count && end < text.size(); ++i) (void)next(text, end);
  return text.substr(pos, end - pos);
}

std::string_view truncate(std::string_view text, std::size_t count) {
  return substr(text, 0, count);
}

std::u32string decode(std::string_view text) {
  std::u32string out;
  // A text has at most as many code points as bytes, so one allocation is enough.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(next(text, pos));
  return out;
}

void append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0U | (c >> 6U)));
    out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0U | (c >> 12U)));
    out.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
  } else {
    out.push_back(static_cast<char>(0xF0U | (c >> 18U)));
    out.push_back(static_cast<char>(0x80U | ((c >> 12U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
  }
}

bool valid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t before = pos;
    if (next(text, pos) == kReplacement) {
      // U+FFFD itself, written correctly, is valid.
      if (text.substr(before, 3) != "\xEF\xBF\xBD") return false;
    }
  }
  return true;
}

}  // namespace umbrakor::runtime::utf8
