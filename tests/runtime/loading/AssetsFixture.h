/*
 * Gives loading tests a fresh folder on disk and real PNG and WebP bytes to put in it. TempAssets
 * creates the folder when constructed and deletes it with all its content when destroyed, so it
 * must outlive whatever reads from it. Pixels from solid() go through encodePng() or encodeWebp(),
 * and writeBytes() stores the result.
 */
#pragma once
// A throwaway assets folder for loading tests, and pictures made on the spot to fill it.

#include <png.h>
#include <webp/encode.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umbrakor::runtime::testing {

class TempAssets {
 public:
  TempAssets() {
    std::random_device seed;
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's folders.
    base_ = std::filesystem::temp_directory_path() /
            ("umbrakor-assets-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(base_ / "assets");
  }
  // A copy would share the folder, and the first of the two to be destroyed would delete it under
  // the other.
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;
  // remove_all deletes a symlink itself and not what it points to, so links made by a test are no
  // danger to their targets.
  ~TempAssets() { std::filesystem::remove_all(base_); }

  /// The assets folder; its parent is free for files "outside" it.
  [[nodiscard]] std::filesystem::path root() const { return base_ / "assets"; }
  [[nodiscard]] std::filesystem::path outside() const { return base_; }

  // The length comes from the view, so content with zero bytes in it needs a view built with an
  // explicit length.
  void write(const std::string& relative, std::string_view content) const {
    writeBytes(relative, std::span(reinterpret_cast<const std::uint8_t*>(content.data()),  // NOLINT
                                   content.size()));
  }
  void writeBytes(const std::string& relative, std::span<const std::uint8_t> bytes) const {
    const auto path = root() / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps newline bytes as they are. The stream closes on return, so the file can be
    // read straight afterwards.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),  // NOLINT
              static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path base_;
};

/// Straight (not premultiplied) RGBA pixels of a w x h picture, all one colour.
inline std::vector<std::uint8_t> solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                       std::uint8_t a) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) {
    rgba.insert(rgba.end(), {r, g, b, a});
  }
  return rgba;
}

inline std::vector<std::uint8_t> encodePng(int w, int h, const std::vector<std::uint8_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size; the second one writes. A row stride of 0
  // means tightly packed rows, so rgba must hold w * h * 4 bytes.
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::vector<std::uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
  out.resize(size);
  return out;
}

inline std::vector<std::uint8_t> encodeWebp(int w, int h, const std::vector<std::uint8_t>& rgba) {
  std::uint8_t* data = nullptr;
  // The encoder allocates the output itself, so the bytes are copied into the vector and the
  // buffer goes back through WebPFree. The stride is in bytes, four to a pixel.
  const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &data);
  std::vector<std::uint8_t> out(data, data + size);
  WebPFree(data);
  return out;
}

}  // namespace umbrakor::runtime::testing
