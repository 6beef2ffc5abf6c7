/*
 * Picks a decoder by content and produces RGBA pixels, 4 bytes each, with colour multiplied by
 * alpha and a flag telling whether all are opaque. Both decoders go the same way: read the header,
 * check the claimed size, allocate, decode, set the flag. PNG pixels are premultiplied here in a
 * second pass, whereas libwebp delivers them that way.
 */
#include "runtime/loading/ImageDecoder.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <memory>

#include "runtime/core/LoadError.h"
#include "runtime/loading/FileKind.h"

namespace umbrakor::runtime {

namespace {

void checkSize(const std::string& file, std::int64_t width, std::int64_t height,
               const ImageLimits& limits) {
  if (width <= 0 || height <= 0) {
    throw LoadError(file, 0, "the picture has no pixels");
  }
  // Sides are compared first, so the product is computed only for sides within maxSide. With the
  // default limits, 8192 x 8192 is 67108864 pixels, exactly the maximum, and passes; 8193 x 1
  // fails on its side.
  if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
    throw LoadError(file, 0,
                    "the picture claims " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels, more than allowed");
  }
}

// Multiplies colour by alpha and tells whether every pixel is opaque.
bool premultiply(std::vector<std::uint8_t>& rgba) {
  bool opaque = true;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) {
      continue;
    }
    opaque = false;
    for (std::size_t c = 0; c < 3; ++c) {
      // Adding 127 rounds to the nearest value: colour 101 at alpha 128 gives (12928 + 127) / 255
      // = 51, where plain division would give 50. Alpha 0 clears the colour.
      rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
  }
  return opaque;
}

bool allOpaque(const std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) {
      return false;
    }
  }
  return true;
}

// Needs at least four bytes. Each is widened before its shift, as a byte promoted to int could be
// shifted into the sign bit. The bytes 00 00 01 00 give 256.
std::uint32_t bigEndian(std::span<const std::uint8_t> b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
         std::uint32_t{b[3]};
}

ImagePtr decodePng(std::span<const std::uint8_t> bytes, const std::string& file,
                   const ImageLimits& limits) {
  // The header's size comes first in the file: refuse a huge claim before libpng reads on.
  static constexpr std::uint8_t kHeader[] = {'I', 'H', 'D', 'R'};
  // The 8-byte signature and the chunk length put the chunk type at offset 12, the width at 16 and
  // the height at 20, hence the 24 bytes. A file that does not fit this is left for libpng to
  // judge.
  if (bytes.size() >= 24 &&
      std::equal(std::begin(kHeader), std::end(kHeader), bytes.begin() + 12)) {
    checkSize(file, bigEndian(bytes.subspan(16, 4)), bigEndian(bytes.subspan(20, 4)), limits);
  }
  // libpng's simplified interface keeps its longjmp inside; errors come back as results.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const auto release = [](png_image* p) { png_image_free(p); };
  // Frees libpng's state on every way out, including a throw from checkSize() or from the
  // allocation.
  const std::unique_ptr<png_image, decltype(release)> guard(&image, release);
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    throw LoadError(file, 0, std::string("damaged PNG: ") + image.message);
  }
  checkSize(file, image.width, image.height, limits);
  // Has to be set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    throw LoadError(file, 0, std::string("damaged PNG: ") + image.message);
  }
  const bool opaque = premultiply(pixels);
  auto result = std::make_shared<Image>(static_cast<int>(image.width),
                                        static_cast<int>(image.height), std::move(pixels));
  result->setOpaque(opaque);
  return result;
}

ImagePtr decodeWebp(std::span<const std::uint8_t> bytes, const std::string& file,
                    const ImageLimits& limits) {
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0) {
    throw LoadError(file, 0, "the WebP decoder does not match its headers");
  }
  if (WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
    throw LoadError(file, 0, "damaged WebP: its header cannot be read");
  }
  if (config.input.has_animation != 0) {
    throw LoadError(file, 0, "animated WebP is not supported: use a picture sequence");
  }
  const int width = config.input.width;
  const int height = config.input.height;
  checkSize(file, width, height, limits);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height) * 4);
  config.output.colorspace = MODE_rgbA;  // premultiplied by the decoder itself
  // The decoder writes straight into pixels, so WebPFreeDecBuffer leaves that memory alone and the
  // vector can be moved into the Image afterwards.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = pixels.data();
  config.output.u.RGBA.stride = width * 4;
  config.output.u.RGBA.size = pixels.size();
  const auto status = WebPDecode(bytes.data(), bytes.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) {
    throw LoadError(file, 0,
                    status == VP8_STATUS_NOT_ENOUGH_DATA ? "damaged WebP: the file is cut short"
                                                         : "damaged WebP: it cannot be decoded");
  }
  // Without an alpha channel the scan is skipped; with one, the pixels may still all be opaque.
  const bool opaque = config.input.has_alpha == 0 || allOpaque(pixels);
  auto result = std::make_shared<Image>(width, height, std::move(pixels));
  result->setOpaque(opaque);
  return result;
}

}  // namespace

ImagePtr ImageDecoder::decode(std::span<const std::uint8_t> bytes, const std::string& file,
                              const ImageLimits& limits) {
  switch (const auto kind = sniffFileKind(bytes)) {
    case FileKind::Png:
      return decodePng(bytes, file, limits);
    case FileKind::WebP:
      return decodeWebp(bytes, file, limits);
    case FileKind::Unknown:
      throw LoadError(file, 0, "not a picture (neither PNG nor WebP)");
    default:
      throw LoadError(file, 0, "not a PNG or WebP picture but " + std::string(fileKindName(kind)));
  }
}

}  // namespace umbrakor::runtime
