#pragma once
// A decoded picture in memory: 8-bit RGBA, premultiplied alpha, rows packed without padding.
//
// Images are shared and immutable once built; a renderer keeps a texture per image and frees it
// when the image dies, which it learns from the image's id being unused (see Renderer::collect).

#include <cstdint>
#include <memory>
#include <vector>

namespace umbrakor::runtime {

class Image {
 public:
  Image(int width, int height, std::vector<std::uint8_t> rgba)
      : width_(width), height_(height), pixels_(std::move(rgba)), id_(nextId()) {}

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// Premultiplied RGBA, width * height * 4 bytes.
  [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  /// A process-wide unique id, so renderers can cache a texture per image.
  [[nodiscard]] std::uint64_t id() const { return id_; }
  /// True when every pixel is fully opaque: such pictures are drawn without blending.
  [[nodiscard]] bool opaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }

 private:
  static std::uint64_t nextId() {
    static std::uint64_t counter = 0;
    return ++counter;
  }
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  bool opaque_ = false;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace umbrakor::runtime
