#pragma once
// Turns PNG and WebP files into premultiplied RGBA images.
//
// A picture's claimed size is checked before any pixel memory is taken, so a tiny file that
// claims to be enormous fails cleanly; a file cut short fails with a LoadError, never a crash.

#include <cstdint>
#include <span>
#include <string>

#include "runtime/render/Image.h"

namespace umbrakor::runtime {

struct ImageLimits {
  int maxSide = 8192;
  std::int64_t maxPixels = std::int64_t{64} << 20;
};

class ImageDecoder {
 public:
  /// Decodes by content (PNG or WebP). `file` names the picture in errors.
  /// Throws LoadError for other kinds, damaged data or a size over the limits.
  [[nodiscard]] static ImagePtr decode(std::span<const std::uint8_t> bytes, const std::string& file,
                                       const ImageLimits& limits = {});
};

}  // namespace umbrakor::runtime
