/*
 * Writes an image through libpng's simplified interface, from a copy of the pixels with the alpha
 * multiplication undone.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <vector>

#include "platform/TexturePixels.h"

namespace umbrakor::platform {

void writePng(const runtime::Image& image, const std::filesystem::path& file) {
  // The conversion works in place, so it needs its own copy.
  std::vector<std::uint8_t> pixels = image.pixels();
  unpremultiply(pixels);
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = static_cast<png_uint_32>(image.width());
  out.height = static_cast<png_uint_32>(image.height());
  out.format = PNG_FORMAT_RGBA;
  const int ok =
      png_image_write_to_file(&out, file.c_str(), 0, pixels.data(), image.width() * 4, nullptr);
  // The message is an array inside the struct, so it can still be read after this call.
  png_image_free(&out);
  if (ok == 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + out.message);
  }
}

}  // namespace umbrakor::platform
