/*
 * Turns a size such as 1366x768 into two numbers, refusing text with anything left over.
 */
#include "platform/HostOptions.h"

#include <charconv>

namespace umbrakor::platform {

std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  int w = 0;
  int h = 0;
  const char* begin = text.data();
  const char* mid = begin + x;
  const char* end = begin + text.size();
  const auto a = std::from_chars(begin, mid, w);
  const auto b = std::from_chars(mid + 1, end, h);
  // Each number must end exactly where its part ends: 800x600px stops short of the end, and x600
  // has no first number.
  if (a.ec != std::errc{} || a.ptr != mid || b.ec != std::errc{} || b.ptr != end) {
    return std::nullopt;
  }
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
  return std::pair{w, h};
}

}  // namespace umbrakor::platform
