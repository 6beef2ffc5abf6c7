#pragma once
// UTF-8 helpers: every count here is a count of characters (code points), never of bytes.
//
// Malformed bytes are read as U+FFFD one byte at a time, so no input can make these loop or read
// past the end, and truncation never cuts a character in half.

#include <cstddef>
#include <string>
#include <string_view>

namespace umbrakor::runtime::utf8 {

/// Number of characters in `text`.
[[nodiscard]] std::size_t length(std::string_view text);

/// The first `count` characters of `text` (all of it when it is shorter).
[[nodiscard]] std::string_view truncate(std::string_view text, std::size_t count);

/// `count` characters starting at character `first`; empty past the end.
[[nodiscard]] std::string_view substr(std::string_view text, std::size_t first,
                                      std::size_t count = std::string_view::npos);

/// Reads one character at byte `pos` and moves `pos` past it. U+FFFD for malformed input.
[[nodiscard]] char32_t next(std::string_view text, std::size_t& pos);

/// The whole text as code points.
[[nodiscard]] std::u32string decode(std::string_view text);

/// Appends the UTF-8 form of `c` to `out`.
void append(std::string& out, char32_t c);

/// True when `text` is well-formed UTF-8.
[[nodiscard]] bool valid(std::string_view text);

}  // namespace umbrakor::runtime::utf8
