#pragma once
// Finds the game's assets folder whatever the working directory: beside the executable, in its
// parent (a build folder inside the source tree), or in the source tree the program was built
// from.

#include <filesystem>
#include <optional>
#include <vector>

namespace umbrakor::platform {

/// The places looked at, in order, for an executable in `executableDir`.
[[nodiscard]] std::vector<std::filesystem::path> assetCandidates(
    const std::filesystem::path& executableDir);

/// The first candidate that is a folder, or nothing.
[[nodiscard]] std::optional<std::filesystem::path> findAssets(
    const std::filesystem::path& executableDir);

/// The folder of the running executable (SDL's base path), or the working directory.
[[nodiscard]] std::filesystem::path executableDir();

}  // namespace umbrakor::platform
