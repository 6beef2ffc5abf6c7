/*
 * Checks that a file's kind is told from its bytes, which are all sniffFileKind() is given. A
 * table of short handwritten beginnings covers the kinds and some near misses, and pictures from
 * the real encoders confirm the PNG and WebP signatures.
 */
#include <gtest/gtest.h>

#include "runtime/loading/AssetsFixture.h"
#include "runtime/loading/FileKind.h"

namespace umbrakor::runtime {
namespace {

FileKind kindOf(std::string_view text) {
  // The view's length is passed on, so zero bytes inside it count; nothing is copied.
  return sniffFileKind(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));  // NOLINT
}

TEST(FileKind, ToldByContentAlone) {
  // For markup the root element decides, after any byte order mark, declaration or comment:
  // "movie" makes a Movie, any other name Xml. The whole name has to match, so "movies" is Xml.
  // Text that ends before a root element is Unknown.
  const struct {
    std::string_view bytes;
    FileKind kind;
  } cases[] = {
      {std::string_view("\x89PNG\r\n\x1a\n\0\0", 10), FileKind::Png},
      {std::string_view("RIFF\x10\0\0\0WEBPVP8L", 16), FileKind::WebP},
      {"RIFF\x10\0\0\0WAVEfmt ", FileKind::Unknown},  // a RIFF that is not WebP
      {"\xff\xd8\xff\xe0", FileKind::Jpeg},
      {"ID3\x04\0\0", FileKind::Mp3},
      {"\xff\xfb\x90\x64", FileKind::Mp3},      // MPEG-1 layer III frame header
      {"\xff\xfb\xf0\x64", FileKind::Unknown},  // bitrate index 15 is not allowed
      {"\xff\xe0\x00\x00", FileKind::Unknown},  // reserved version and layer
      {"<movie><symbol name=\"a\"/></movie>", FileKind::Movie},
      {"\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<movie/>", FileKind::Movie},
      {"<?xml version=\"1.0\"?><data/>", FileKind::Xml},
      {"  \n<!DOCTYPE x><states>", FileKind::Xml},
      {"<movies/>", FileKind::Xml},
      {"plain text", FileKind::Unknown},
      {"<", FileKind::Unknown},
      {"<!-- never closed", FileKind::Unknown},
      {"", FileKind::Unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kindOf(c.bytes), c.kind) << c.bytes;
  }
  EXPECT_EQ(sniffFileKind(testing::encodePng(1, 1, testing::solid(1, 1, 0, 0, 0, 255))),
            FileKind::Png);
  EXPECT_EQ(sniffFileKind(testing::encodeWebp(1, 1, testing::solid(1, 1, 0, 0, 0, 255))),
            FileKind::WebP);
}

}  // namespace
}  // namespace umbrakor::runtime
