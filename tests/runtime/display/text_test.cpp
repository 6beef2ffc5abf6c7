// Text fields drawn through the text module: wrapped within their box, rasterised at the
// display's scale rather than stretched, and laid out again only when they change.

#include <cstdlib>
#include <filesystem>

#include "runtime/display/DisplayFixture.h"
#include "runtime/display/TextField.h"
#include "runtime/text/TextRenderer.h"

namespace umbrakor::runtime::testing {
namespace {

class TextFieldTest : public DisplayTest {
 protected:
  // The environment variable, when set, takes precedence over the path compiled in. The renderer
  // is put into the scope here so that it is there before a test creates its first field.
  TextFieldTest() {
    const char* root = std::getenv("UMBRAKOR_SOURCE_DIR");
    auto fonts = std::make_shared<FontRegistry>();
    fonts->registerShippedFonts(
        std::filesystem::path(root != nullptr ? root : UMBRAKOR_SOURCE_DIR) / "assets");
    renderer = std::make_shared<TextRenderer>(fonts);
    scope.setTextRenderer(renderer);
  }
  // At size 20 this sentence is wider than the 120 of its box, so it has to wrap; the wrapping
  // test depends on that.
  static TextData sample() {
    TextData d;
    d.text = "A lantern swings over the gate";
    d.font = "Vollkorn";
    d.fontSize = 20;
    d.width = 120;
    d.height = 100;
    return d;
  }
  // Kept so that tests can read its count of layouts.
  std::shared_ptr<TextRenderer> renderer;
};

TEST_F(TextFieldTest, WrapsWithinItsBoxAndIsRasterisedAtTheDisplaysScale) {
  auto holder = std::make_shared<Sprite>();
  auto field = std::make_shared<TextField>(sample());
  holder->addChild(field);
  stage->addChild(holder);
  EXPECT_GT(field->numLines(), 1);
  EXPECT_LE(field->textWidth(), 120);
  frame();
  ASSERT_EQ(host.renderer_.last.quads.size(), 1U);
  // Copied as a number, because the next frame replaces the recorded quads.
  const int narrow = host.renderer_.last.quads[0].image->width();
  holder->setScaleX(2);
  holder->setScaleY(2);
  frame();
  ASSERT_EQ(host.renderer_.last.quads.size(), 1U);
  const auto& q = host.renderer_.last.quads[0];
  EXPECT_NEAR(q.image->width(), 2 * narrow, 4);  // more pixels, not the same ones stretched
  // The quad is as wide on the device as its image is in pixels, so the text is drawn one to one.
  EXPECT_NEAR(q.corners[1].x - q.corners[0].x, static_cast<float>(q.image->width()), 1);
}

TEST_F(TextFieldTest, IsLaidOutAgainOnlyWhenItChanges) {
  auto field = std::make_shared<TextField>(sample());
  stage->addChild(field);
  frame();
  // Taken after the first frame, so the initial layout is already counted. Moving the field must
  // leave the count as it is, and new text must raise it.
  const auto made = renderer->layoutsMade();
  field->setX(10);
  frame();
  EXPECT_EQ(renderer->layoutsMade(), made);
  field->setText("Another line");
  frame();
  EXPECT_GT(renderer->layoutsMade(), made);
  EXPECT_EQ(field->text(), "Another line");
}

TEST_F(TextFieldTest, AnUnwrappedLineSitsInItsBoxAsAligned) {
  // Captions of one line do not wrap, and must still be centred or right-aligned in their box.
  const auto leftEdgeFor = [this](TextAlign align) {
    TextData d = sample();
    d.text = "Start";
    d.width = 300;
    d.wrap = false;
    d.align = align;
    auto field = std::make_shared<TextField>(d);
    stage->addChild(field);
    frame();
    // Measured from the field's own origin, so only the alignment is left. Each field is removed
    // again afterwards, which keeps the next one at quad 0.
    const float x = host.renderer_.last.quads.at(0).corners[0].x - field->localToGlobal({0, 0}).x;
    stage->removeChild(*field);
    return std::pair{x, field->textWidth()};
  };
  const auto [left, width] = leftEdgeFor(TextAlign::Left);
  const auto [centre, w2] = leftEdgeFor(TextAlign::Center);
  const auto [right, w3] = leftEdgeFor(TextAlign::Right);
  // The free space is 300 minus the text's width. With a width of 50, centring would shift the
  // left edge by 125 and right alignment by 250.
  EXPECT_NEAR(centre - left, (300 - width) / 2, 2);
  EXPECT_NEAR(right - left, 300 - width, 2);
  EXPECT_EQ(width, w2);
  EXPECT_EQ(width, w3);
}

}  // namespace
}  // namespace umbrakor::runtime::testing
