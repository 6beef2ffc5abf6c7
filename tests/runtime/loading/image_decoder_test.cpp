/*
 * Checks that PNG and WebP files decode to premultiplied pixels and that bad input ends in a
 * LoadError. pngClaiming() and webpClaiming() build bare headers that state a size without any
 * pixels behind it. expectLoadError() decodes such bytes and looks for a word in the reason, which
 * tells a refused size from damaged data.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "runtime/core/LoadError.h"
#include "runtime/loading/AssetsFixture.h"
#include "runtime/loading/ImageDecoder.h"

namespace umbrakor::runtime {
namespace {

using testing::encodePng;
using testing::encodeWebp;
using testing::solid;

// PNG stores its integers with the highest byte first: 13 becomes 0, 0, 0, 13.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                         static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// A PNG that is a signature and a valid header claiming w x h, and nothing more.
std::vector<std::uint8_t> pngClaiming(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The checksum covers the chunk's type and data but not its length, so these are gathered apart
  // from the output.
  std::vector<std::uint8_t> chunk = {'I', 'H', 'D', 'R'};
  putBigEndian(chunk, w);
  putBigEndian(chunk, h);
  chunk.insert(chunk.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  // The length counts the data alone: 4 bytes of width, 4 of height and the 5 above.
  putBigEndian(out, 13);
  out.insert(out.end(), chunk.begin(), chunk.end());
  // The checksum has to be right, or the decoder could reject the header before it looks at the
  // size.
  putBigEndian(out, static_cast<std::uint32_t>(crc32(0, chunk.data(), chunk.size())));
  return out;
}

// A lossless WebP header claiming w x h (each at most 16384), with no image data after it.
std::vector<std::uint8_t> webpClaiming(std::uint32_t w, std::uint32_t h) {
  // Width and height are each stored less one in 14 bits. 16384 becomes 16383 and fills its field;
  // 0 or anything larger would spoil the neighbouring bits.
  const std::uint32_t bits = (w - 1) | ((h - 1) << 14);
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F', 0,   0, 0, 0, 'W', 'E', 'B',
                                   'P', 'V', 'P', '8', 'L', 6, 0, 0, 0,   0x2f};
  // Lowest byte first, the reverse of PNG: 16384 x 16384 comes out as ff ff ff 0f.
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  out.push_back(0);
  // The RIFF size leaves out the first 8 bytes. The file has 26, so this is 18 and fits the lowest
  // byte. The chunk size of 6 above is the 0x2f, the four size bytes and one more.
  out[4] = static_cast<std::uint8_t>(out.size() - 8);
  return out;
}

void expectLoadError(std::span<const std::uint8_t> bytes, std::string_view reason,
                     const ImageLimits& limits = {}) {
  try {
    (void)ImageDecoder::decode(bytes, "pics/p", limits);
    // Reached only when decode() does not throw.
    ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
  } catch (const LoadError& error) {
    EXPECT_EQ(error.file(), "pics/p");
    EXPECT_NE(error.reason().find(reason), std::string::npos) << error.what();
  }
}

TEST(ImageDecoder, BothFormatsGivePremultipliedPixelsAndTheOpaqueFlag) {
  // Half-transparent orange and opaque blue, side by side.
  auto rgba = solid(1, 1, 255, 128, 0, 128);
  const auto blue = solid(1, 1, 0, 0, 255, 255);
  rgba.insert(rgba.end(), blue.begin(), blue.end());
  for (const auto& file : {encodePng(2, 1, rgba), encodeWebp(2, 1, rgba)}) {
    const auto image = ImageDecoder::decode(file, "pics/two");
    ASSERT_EQ(image->width(), 2);
    ASSERT_EQ(image->height(), 1);
    const auto& p = image->pixels();
    ASSERT_EQ(p.size(), 8U);
    // Colour is scaled by alpha: 255 * 128 / 255 is 128 and 128 * 128 / 255 is about 64. The
    // tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_NEAR(p[1], 64, 1);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 128);
    EXPECT_EQ((std::vector<std::uint8_t>(p.begin() + 4, p.end())), blue);
    // One translucent pixel is enough to make the whole picture not opaque, although the blue one
    // is.
    EXPECT_FALSE(image->opaque());
  }
  for (const auto& file :
       {encodePng(3, 2, solid(3, 2, 9, 9, 9, 255)), encodeWebp(3, 2, solid(3, 2, 9, 9, 9, 255))}) {
    EXPECT_TRUE(ImageDecoder::decode(file, "pics/grey")->opaque());
  }
}

TEST(ImageDecoder, EveryCutShortFileIsAnError) {
  std::vector<std::uint8_t> noise;
  std::uint32_t seed = 1;
  for (int i = 0; i < 64 * 64; ++i) {
    // A fixed seed gives the same noise in every run, and the sum is meant to wrap at 32 bits.
    // Noise compresses badly, so the files are long enough for many different cuts.
    seed = seed * 1664525 + 1013904223;
    noise.insert(noise.end(), {static_cast<std::uint8_t>(seed >> 24),
                               static_cast<std::uint8_t>(seed >> 16), 7, 255});
  }
  for (const auto& file : {encodePng(64, 64, noise), encodeWebp(64, 64, noise)}) {
    // The whole file must decode, or the failures of the cut ones would prove nothing.
    ASSERT_NO_THROW((void)ImageDecoder::decode(file, "pics/whole"));
    // The steps grow with the length: every cut from 0 to 8, then 10, 12 and so on. The headers
    // are covered closely and the long data sparsely.
    for (std::size_t length = 0; length < file.size(); length += 1 + length / 8) {
      EXPECT_THROW((void)ImageDecoder::decode(std::span(file).first(length), "pics/cut"), LoadError)
          << "cut at " << length << " of " << file.size();
    }
  }
}

TEST(ImageDecoder, HugeClaimsFailBeforeAnyPixelMemory) {
  // Under the sanitizer an attempt to allocate these would abort the run.
  expectLoadError(pngClaiming(100000, 100000), "claims");
  // One over the longest side is refused even though the picture has few pixels.
  expectLoadError(pngClaiming(8193, 1), "claims");
  expectLoadError(webpClaiming(16384, 16384), "claims");
  expectLoadError(webpClaiming(8193, 2), "claims");
  // Within the limits, the claim passes and the missing data is what fails.
  expectLoadError(pngClaiming(64, 64), "damaged PNG");
  expectLoadError(pngClaiming(8192, 8192), "damaged PNG");  // exactly the largest allowed
  // At most 16 on a side and 200 pixels in all. 17 x 1 breaks the first limit and 15 x 15, with
  // 225 pixels, the second; 16 x 12 has 192 and passes.
  const ImageLimits small{16, 200};
  expectLoadError(encodePng(17, 1, solid(17, 1, 0, 0, 0, 255)), "claims", small);
  expectLoadError(encodeWebp(15, 15, solid(15, 15, 0, 0, 0, 255)), "claims", small);
  EXPECT_NO_THROW(
      (void)ImageDecoder::decode(encodePng(16, 12, solid(16, 12, 0, 0, 0, 255)), "ok", small));
}

TEST(ImageDecoder, OtherKindsAreRefusedByContent) {
  // The explicit length keeps the zero byte and what follows it. JPEG is recognised, so the reason
  // can name it, but it is not decoded.
  const std::string_view jpeg("\xff\xd8\xff\xe0\0\x10JFIF", 10);
  expectLoadError(std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()),
                  "JPEG");
  const std::string_view text = "<movie/>";
  expectLoadError(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  "not a PNG or WebP");
  // Empty input has a reason of its own.
  expectLoadError({}, "not a picture");
}

}  // namespace
}  // namespace umbrakor::runtime
