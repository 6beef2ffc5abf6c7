#pragma once
// Resolves the relative paths that movies, documents and game code name inside the assets
// folder, and refuses every path that would lead out of it: absolute paths, ".." past the top,
// and symlinks whose target lies outside.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrakor::runtime {

class AssetPaths {
 public:
  explicit AssetPaths(std::filesystem::path assetsDir);

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

  /// The normalised relative form ("a/./b/../c" gives "a/c"); absent when it leaves the folder.
  [[nodiscard]] static std::optional<std::string> normalise(std::string_view relative);
  /// The file on disk, absent when the path (or a symlink on it) leads outside the folder.
  /// The file need not exist.
  [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view relative) const;
  /// Reads a whole file. Throws LoadError naming `relative` when it is outside, missing,
  /// unreadable or larger than `maxBytes`.
  [[nodiscard]] std::vector<std::uint8_t> read(std::string_view relative,
                                               std::size_t maxBytes = std::size_t{256} << 20) const;

 private:
  std::filesystem::path root_;  ///< canonical
};

}  // namespace umbrakor::runtime
