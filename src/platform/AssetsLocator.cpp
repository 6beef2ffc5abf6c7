/*
 * Builds a fixed list of candidate folders from the executable's place and takes the first that
 * exists, so an earlier candidate hides later ones.
 */
#include "platform/AssetsLocator.h"

#include <SDL.h>

#include <system_error>

namespace umbrakor::platform {

std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& executableDir) {
  std::vector<std::filesystem::path> out{executableDir / "assets",
                                         executableDir.parent_path() / "assets"};
#ifdef UMBRAKOR_SOURCE_ASSETS
  out.emplace_back(UMBRAKOR_SOURCE_ASSETS);
#endif
  return out;
}

std::optional<std::filesystem::path> findAssets(const std::filesystem::path& executableDir) {
  for (const auto& candidate : assetCandidates(executableDir)) {
    std::error_code error;
    // The error_code overload makes a candidate that cannot be examined count as absent instead of
    // throwing.
    if (std::filesystem::is_directory(candidate, error)) {
      return std::filesystem::weakly_canonical(candidate, error);
    }
  }
  return std::nullopt;
}

std::filesystem::path executableDir() {
  // SDL allocates this string, so it is copied before being freed. A null result falls through to
  // the working directory.
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path dir{base};
    SDL_free(base);
    // SDL ends the path with a separator; drop it so that parent_path() goes up one folder.
    return dir.parent_path();
  }
  std::error_code error;
  return std::filesystem::current_path(error);
}

}  // namespace umbrakor::platform
