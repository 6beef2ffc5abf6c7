#include "platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/TexturePixels.h"

namespace umbrakor::platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void writePng(const runtime::Image& image, const std::filesystem::path& file) {
  std::vector<std::uint8_t> pixels = image.pixels();
  unpremultiply(pixels);
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = static_cast<png_uint_32>(image.width());
  out.height = static_cast<png_uint_32>(image.height());
  out.format = PNG_FORMAT_RGBA;
  std::unique_ptr<std::FILE, FileCloser> f{std::fopen(file.c_str(), "wb")};
  if (!f) throw std::runtime_error("cannot write " + file.string());
  const int ok =
      png_image_write_to_stdio(&out, f.get(), 0, pixels.data(), image.width() * 4, nullptr);
  png_image_free(&out);
  if (ok == 0 || std::fflush(f.get()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + out.message);
  }
}

}  // namespace umbrakor::platform
