/*
 * Finds the assets directory and loads the shipped fonts from it on first use, then hands every
 * caller the same read-only registry.
 */
#pragma once
// The shipped fonts, loaded once for all text tests.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "runtime/text/FontRegistry.h"

namespace umbrakor::runtime::testing {

inline std::filesystem::path assetsDir() {
  // The environment variable, when set, wins over the path compiled in.
  const char* root = std::getenv("UMBRAKOR_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : UMBRAKOR_SOURCE_DIR) / "assets";
}

inline std::shared_ptr<const FontRegistry> shippedFonts() {
  // A function-local static is initialised once, even with several threads; if loading throws, the
  // next call tries again.
  static const auto fonts = [] {
    auto registry = std::make_shared<FontRegistry>();
    registry->registerShippedFonts(assetsDir());
    return registry;
  }();
  return fonts;
}

}  // namespace umbrakor::runtime::testing
