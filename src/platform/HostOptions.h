#pragma once
// What the command line says about the machine the game runs on.

#include <filesystem>
#include <optional>
#include <string>

namespace umbrakor::platform {

struct HostOptions {
  /// The size of the display to stand in for (a window); full screen when absent.
  std::optional<std::pair<int, int>> window;
  std::optional<std::filesystem::path> storage;
  std::optional<std::filesystem::path> assets;
  bool log = false;
};

/// "WxH" as a size of at least 1x1, or nothing.
[[nodiscard]] std::optional<std::pair<int, int>> parseSize(const std::string& text);

}  // namespace umbrakor::platform
