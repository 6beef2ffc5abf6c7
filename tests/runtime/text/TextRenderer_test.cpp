/*
 * Runs TextRenderer on the shipped fonts and checks the layouts and pictures it hands back.
 * Expected sizes mostly come from the renderer itself, by measuring single words or comparing two
 * layouts, so hardly any font metrics are written down. Pictures are read as four bytes a pixel
 * with alpha last. The fixture builds a new renderer for each test, so cached layouts do not leak
 * from one test to the next, while the font registry behind it is shared.
 */
#include "runtime/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TextTestFonts.h"
#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {
namespace {

TextStyle vollkorn(float size = 24) {
  TextStyle style;
  style.font = "Vollkorn";
  style.size = size;
  return style;
}

// How far right the ink of the top quarter lies from that of the bottom quarter, in pixels.
float slant(const TextLayout& layout) {
  // The layout must have a picture: blank text has none, and this would dereference null.
  const Image& image = *layout.image;
  // Mean column of the ink in rows fromRow up to, not including, toRow, weighted by alpha. Rows
  // without ink leave weight at 0 and give NaN, so the text needs ink in both bands.
  auto centre = [&](int fromRow, int toRow) {
    double sum = 0;
    double weight = 0;
    for (int y = fromRow; y < toRow; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Alpha is the fourth byte of a pixel: in a picture 10 wide, x = 2 and y = 1 read byte (10
        // + 2) * 4 + 3 = 51.
        const double a =
            image.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                            static_cast<std::size_t>(x)) *
                               4 +
                           3];
        sum += a * x;
        weight += a;
      }
    }
    return static_cast<float>(sum / weight);
  };
  // Rounds down: a height of 30 gives 7, so rows 0 to 6 are compared with rows 23 to 29.
  const int quarter = image.height() / 4;
  return centre(0, quarter) - centre(image.height() - quarter, image.height());
}

struct TextRendererTest : ::testing::Test {
  TextRenderer renderer{testing::shippedFonts()};

  // Without a box nothing wraps, so for text without newlines this is the width of the whole
  // string on one line.
  float widthOf(const std::string& text, const TextStyle& style) {
    return renderer.measure(text, style, std::nullopt)->textWidth;
  }
  std::vector<std::string> lineTexts(const std::string& text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
      lines.push_back(text.substr(line.firstChar, line.charCount));  // ASCII only in callers
    }
    return lines;
  }
};

TEST_F(TextRendererTest, WrapsAtSpacesKeepsNewlinesAndSplitsOverlongWords) {
  const TextStyle style = vollkorn();
  // The widest of the three, so that a box of word + 1 has room for whichever word comes first on
  // a line.
  const float word =
      std::max({widthOf("lorem", style), widthOf("ipsum", style), widthOf("dolor", style)});
  const float two = widthOf("lorem ipsum", style);
  // Expected lines keep their trailing spaces but not their newlines, and \r\n counts as one
  // break, so "lorem\r\n\nipsum" has one empty line in the middle. At 10000 only the newlines can
  // break. In a box that fits "well-kn" the break goes back to the hyphen rather than splitting
  // "known".
  const struct {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"lorem ipsum dolor", two + 1, {"lorem ipsum ", "dolor"}},
      {"lorem ipsum dolor", word + 1, {"lorem ", "ipsum ", "dolor"}},
      {"lorem   ipsum", word + 1, {"lorem   ", "ipsum"}},  // spaces hang past the edge
      {"lorem\nipsum dolor", 10000, {"lorem", "ipsum dolor"}},
      {"lorem\r\n\nipsum", 10000, {"lorem", "", "ipsum"}},
      {"well-known", widthOf("well-kn", style), {"well-", "known"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto layout = renderer.measure(c.text, style, c.width);
    EXPECT_EQ(lineTexts(c.text, *layout), c.lines);
    // Spaces hanging past the edge must not count towards line.width, or the row with three spaces
    // would fail here.
    for (const auto& line : layout->lines) EXPECT_LE(line.width, c.width);
  }
  // A word wider than the box breaks between letters, each piece as long as fits.
  const std::string longWord = "loremipsumdolor";
  const auto split = renderer.measure(longWord, style, word);
  // Fatal on failure, because lines[1] is read further down.
  ASSERT_GE(split->lines.size(), 3U);
  std::string joined;
  for (const auto& line : split->lines) {
    EXPECT_GT(line.charCount, 0U);
    EXPECT_LE(line.width, word);
    joined += longWord.substr(line.firstChar, line.charCount);
  }
  // No letter may be lost or doubled where the word was split.
  EXPECT_EQ(joined, longWord);
  // The first piece plus the next letter must not fit. In a box of 60, a piece of 55 followed by a
  // letter of 9 passes, since 64 is over 60; a piece cut one letter early would fail.
  EXPECT_GT(split->lines[0].width + widthOf(longWord.substr(split->lines[1].firstChar, 1), style),
            word);

  const auto unwrapped = renderer.measure("lorem ipsum dolor", style, std::nullopt);
  EXPECT_EQ(unwrapped->lines.size(), 1U);
  EXPECT_FLOAT_EQ(unwrapped->width, unwrapped->textWidth);
  // Empty text has no lines at all, and so a height of 0 instead of the height of one empty line.
  EXPECT_TRUE(renderer.measure("", style, 100.0f)->lines.empty());
  EXPECT_EQ(renderer.measure("", style, 100.0f)->height, 0.0f);
}

TEST_F(TextRendererTest, AlignsLinesAndStacksThemWithLeading) {
  TextStyle style = vollkorn();
  const float box = 400;
  for (const auto& [align, factor] :
       {std::pair{TextAlign::Left, 0.0f}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 1.0f}}) {
    style.align = align;
    const auto layout = renderer.measure("lorem\nipsum dolor", style, box);
    ASSERT_EQ(layout->lines.size(), 2U);
    for (const auto& line : layout->lines) {
      EXPECT_NEAR(line.x, (box - line.width) * factor, 1e-3);
    }
  }
  style.align = TextAlign::Left;
  const auto plain = renderer.measure("a\nb\nc", style, std::nullopt);
  style.leading = 10;
  const auto spaced = renderer.measure("a\nb\nc", style, std::nullopt);
  style.leading = -5;
  const auto tight = renderer.measure("a\nb\nc", style, std::nullopt);
  // Taken from the layout without leading, as the yardstick for the heights below.
  const float lineHeight = plain->lines[0].ascent + plain->lines[0].descent;
  EXPECT_GT(lineHeight, 24 * 0.9f);
  EXPECT_NEAR(plain->height, 3 * lineHeight, 1e-3);
  // Leading goes between lines only: three lines have two gaps, and nothing is added after the
  // last line.
  EXPECT_NEAR(spaced->height, 3 * lineHeight + 2 * 10, 1e-3);
  EXPECT_NEAR(tight->height, 3 * lineHeight - 2 * 5, 1e-3);
  EXPECT_NEAR(spaced->lines[2].baseline - spaced->lines[1].baseline, lineHeight + 10, 1e-3);
}

TEST_F(TextRendererTest, KernsPairs) {
  const TextStyle style = vollkorn(100);
  // At size 100 the pair has to close up by more than a whole pixel, so a rounding difference
  // cannot pass for kerning.
  EXPECT_LT(widthOf("AV", style), widthOf("A", style) + widthOf("V", style) - 1);
}

TEST_F(TextRendererTest, RastersAtTheScaleWithTheSameLayout) {
  const TextStyle style = vollkorn();
  const std::string text = "Zażółć gęślą jaźń, lorem ipsum dolor sit amet";
  const auto one = renderer.render(text, style, 200.0f, 1.0f);
  const auto two = renderer.render(text, style, 200.0f, 2.0f);
  ASSERT_TRUE(one->image && two->image);
  // The box width of 200 is in layout units, so doubling the scale must not move a line break or
  // change the height; only the pixel count grows.
  EXPECT_EQ(one->lines.size(), two->lines.size());
  EXPECT_FLOAT_EQ(one->height, two->height);
  EXPECT_EQ(two->scale, 2.0f);
  // A picture 190 wide at scale 1 may be 377 to 383 wide at scale 2, as partly covered pixels at
  // the borders round differently.
  EXPECT_NEAR(two->image->width(), 2 * one->image->width(), 3);
  EXPECT_NEAR(two->image->height(), 2 * one->image->height(), 3);
  // The picture covers the text's box, give or take overhanging ink.
  EXPECT_NEAR(one->imageX, 0, 3);
  // Dividing by the scale turns pixels back into layout units.
  EXPECT_NEAR(one->image->width() / one->scale, one->textWidth, 4);
  EXPECT_GE(one->imageY, -3);
  EXPECT_LE(one->imageY + one->image->height() / one->scale, one->height + 2);
  // The height less the last descent is about where the last baseline lies, so the picture must
  // reach past it and not cut off the last line.
  EXPECT_GT(one->imageY + one->image->height() / one->scale,
            one->height - one->lines.back().descent);
}

TEST_F(TextRendererTest, EdgesArePremultipliedInTheTextColourWithoutFringes) {
  // White, a dark colour, and one whose channels are full, half and zero, so swapped channels show
  // up.
  for (const std::uint32_t color : {0xFFFFFFU, 0x2B1105U, 0xFF8000U}) {
    SCOPED_TRACE(color);
    TextStyle style = vollkorn(18);
    style.color = color;
    const auto layout = renderer.render("Wędrówka o zmierzchu", style, std::nullopt, 1.5f);
    ASSERT_TRUE(layout->image);
    const auto& px = layout->image->pixels();
    int partial = 0;
    int full = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
      const int a = px[i + 3];
      // Unpacked in the order of the picture's bytes: 0xFF8000 becomes 255, 128, 0.
      const std::array<int, 3> want{static_cast<int>((color >> 16U) & 0xFFU),
                                    static_cast<int>((color >> 8U) & 0xFFU),
                                    static_cast<int>(color & 0xFFU)};
      for (std::size_t c = 0; c < 3; ++c) {
        // Premultiplied, and every edge pixel is the text colour at partial strength: no
        // darker or lighter rim.
        ASSERT_LE(px[i + c], a);
        // For a channel of 128 at alpha 100 the wanted value is (12800 + 127) / 255, about 50.7,
        // so 50, 51 and 52 pass. The first bad pixel ends the test instead of flooding the log.
        ASSERT_NEAR(px[i + c], (want[c] * a + 127) / 255.0, 1.5);
      }
      if (a == 255) ++full;
      if (a > 0 && a < 255) ++partial;
    }
    // A fully transparent picture would pass the loop above, so solid and partial pixels must both
    // be present in number.
    EXPECT_GT(full, 50);
    EXPECT_GT(partial, 50) << "edges are anti-aliased";
  }
}

TEST_F(TextRendererTest, LightTextGetsHeavierEdgesThanDarkText) {
  // Brightness-aware coverage: the same glyphs, more alpha for white than for black.
  TextStyle style = vollkorn(16);
  style.color = 0xFFFFFF;
  const auto light = renderer.render("minimum", style, std::nullopt, 1.0f);
  style.color = 0x000000;
  const auto dark = renderer.render("minimum", style, std::nullopt, 1.0f);
  long lightSum = 0;
  long darkSum = 0;
  // Starts at 3 to add up alpha alone. One bound serves both pictures, which relies on the colour
  // leaving their size unchanged.
  for (std::size_t i = 3; i < light->image->pixels().size(); i += 4) {
    lightSum += light->image->pixels()[i];
    darkSum += dark->image->pixels()[i];
  }
  EXPECT_GT(lightSum, darkSum);
}

TEST_F(TextRendererTest, ItalicAndBoldUseTheirFacesOrSynthesiseThem) {
  // A registry that knows "Plain" in its regular face only, so bold and italic have to be made
  // from that face.
  auto fonts = std::make_shared<FontRegistry>();
  fonts->registerFace("Plain", FaceKind::Regular,
                      testing::shippedFonts()->exactFace("Vollkorn", FaceKind::Regular));
  TextRenderer plainRenderer(fonts);
  TextStyle style = vollkorn(40);
  style.font = "Plain";
  const auto upright = plainRenderer.render("Il", style, std::nullopt, 1);
  style.italic = true;
  const auto slanted = plainRenderer.render("Il", style, std::nullopt, 1);
  EXPECT_NEAR(slant(*upright), 0, 1);
  // Compared with the upright text and not with zero, so any lean of the letters themselves
  // cancels out.
  EXPECT_GT(slant(*slanted), slant(*upright) + 3) << "the tops lean right";
  style.italic = false;
  style.bold = true;
  const auto heavy = plainRenderer.render("Il", style, std::nullopt, 1);
  EXPECT_GT(heavy->textWidth, upright->textWidth);

  // Vollkorn has a real italic: its shapes differ from a sheared regular.
  TextStyle real = vollkorn(40);
  real.italic = true;
  const auto italic = renderer.render("a", real, std::nullopt, 1);
  // Back to italic alone, so that both pictures show an italic "a" and only the source of the
  // shape differs.
  style.bold = false;
  style.italic = true;
  const auto fake = plainRenderer.render("a", style, std::nullopt, 1);
  EXPECT_NE(italic->image->pixels(), fake->image->pixels());
}

TEST_F(TextRendererTest, LaysOutAgainOnlyWhenSomethingChanged) {
  const TextStyle style = vollkorn();
  const auto first = renderer.render("lorem ipsum", style, 300.0f, 2.0f);
  const std::size_t made = renderer.layoutsMade();
  // These compare pointers, not contents: the very same layout object has to come back.
  EXPECT_EQ(renderer.render("lorem ipsum", style, 300.0f, 2.0f), first);
  // measure takes no scale, yet it must find the layout that render made at scale 2 instead of
  // making its own.
  EXPECT_EQ(renderer.measure("lorem ipsum", style, 300.0f), first);
  EXPECT_EQ(renderer.layoutsMade(), made);

  TextStyle red = style;
  red.color = 0xFF0000;
  // Each of the four calls changes one input: text, colour, width, scale. Each must cost exactly
  // one new layout, hence made + 4 below.
  EXPECT_NE(renderer.render("lorem ipsum!", style, 300.0f, 2.0f), first);
  EXPECT_NE(renderer.render("lorem ipsum", red, 300.0f, 2.0f), first);
  EXPECT_NE(renderer.render("lorem ipsum", style, 200.0f, 2.0f), first);
  EXPECT_NE(renderer.render("lorem ipsum", style, 300.0f, 3.0f), first);
  EXPECT_EQ(renderer.layoutsMade(), made + 4);
  // The cache must therefore hold at least five layouts, as the oldest has to survive four newer
  // ones.
  EXPECT_EQ(renderer.render("lorem ipsum", style, 300.0f, 2.0f), first) << "still cached";
}

TEST_F(TextRendererTest, UnknownFontIsALoadErrorAndBlankTextHasNoPicture) {
  TextStyle style = vollkorn();
  // Spaces still give a layout, only without a picture, so users of render have to test image
  // before reading it.
  EXPECT_EQ(renderer.render("   ", style, std::nullopt, 1)->image, nullptr);
  style.font = "Nonesuch";
  EXPECT_THROW((void)renderer.render("x", style, std::nullopt, 1), LoadError);
}

}  // namespace
}  // namespace umbrakor::runtime
