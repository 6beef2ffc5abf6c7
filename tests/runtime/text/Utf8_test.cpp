/*
 * Checks the utf8 helpers on several scripts and on malformed bytes. One rule joins the tests: a
 * byte that belongs to no valid sequence counts as one character, is kept unchanged when cutting,
 * and decodes to U+FFFD.
 */
#include "runtime/text/Utf8.h"

#include <gtest/gtest.h>

namespace umbrakor::runtime {
namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
  // A keep beyond the length returns the whole text, as in the rows with 3 and 9.
  const struct {
    std::string text;
    std::size_t length;
    std::size_t keep;
    std::string kept;
  } cases[] = {
      {"", 0, 3, ""},
      {"abc", 3, 2, "ab"},
      {"zażółć", 6, 4, "zażó"},
      {"Съешь", 5, 1, "С"},
      {"ığüşöç", 6, 6, "ığüşöç"},
      {"a\xF0\x9F\x8E\xBB"
       "b",
       3, 2, "a\xF0\x9F\x8E\xBB"},  // a character outside the BMP
      {"x\xC5", 2, 1, "x"},         // cut-off sequence at the end
      {"\xC0\xAF"
       "a",
       3, 1, "\xC0"},                          // overlong form: two bad bytes
      {"\xED\xA0\x80", 3, 9, "\xED\xA0\x80"},  // a surrogate is malformed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8::length(c.text), c.length);
    EXPECT_EQ(utf8::truncate(c.text, c.keep), c.kept);
  }
  // Positions count characters from 0: the first two are skipped and the next three, a space
  // included, are returned.
  EXPECT_EQ(utf8::substr("Łódź nocą", 2, 3), "dź ");
  // A start past the end gives an empty string, not an error.
  EXPECT_EQ(utf8::substr("Łódź", 9, 3), "");
}

TEST(Utf8, DecodesAppendsAndValidates) {
  const std::u32string points = utf8::decode("Ża\xE2\x80\x94Ё\xF0\x9F\x8E\xBB");
  EXPECT_EQ(points, (std::u32string{0x17B, U'a', 0x2014, 0x401, 0x1F3BB}));
  std::string back;
  for (const char32_t c : points) utf8::append(back, c);
  EXPECT_EQ(back, "Ża\xE2\x80\x94Ё\xF0\x9F\x8E\xBB");
  EXPECT_EQ(utf8::decode("a\xFF"), (std::u32string{U'a', 0xFFFD}));
  // U+FFFD written out in the text is valid, so finding it in decoded text does not prove the
  // input was malformed.
  EXPECT_TRUE(utf8::valid("zażółć \xEF\xBF\xBD"));
  EXPECT_FALSE(utf8::valid("a\xFF"));
  EXPECT_FALSE(utf8::valid("\xE2\x80"));
}

}  // namespace
}  // namespace umbrakor::runtime
