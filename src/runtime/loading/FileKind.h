#pragma once
// What a file holds, told by its first bytes: some assets have no extension, and an extension
// can lie.

#include <cstdint>
#include <span>
#include <string_view>

namespace umbrakor::runtime {

enum class FileKind { Unknown, Png, WebP, Jpeg, Mp3, Xml, Movie };

/// Looks at the content only. XML whose root element is `movie` is a Movie.
[[nodiscard]] FileKind sniffFileKind(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string_view fileKindName(FileKind kind);

}  // namespace umbrakor::runtime
