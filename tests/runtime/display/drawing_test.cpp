// What reaches the renderer: rasterised shapes with antialiased edges and both fill rules,
// pictures at their design size, a shape picture cached per scale, scroll windows that clip,
// additive light and snapshots of a subtree.

#include <cstdint>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayFixture.h"
#include "runtime/display/ScrollWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/raster/Rasterizer.h"

namespace umbrakor::runtime::testing {
namespace {

// Pixels lie row by row, four bytes each with alpha last: (3, 3) in an image 10 wide is byte 33 *
// 4 + 3 = 135. The point must lie inside the image, as nothing checks it.
std::uint8_t alphaAt(const Image& image, int x, int y) {
  return image.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                         static_cast<std::size_t>(x)) *
                            4 +
                        3];
}

// The corners always run in the same direction, which the fill rule test relies on when it puts
// one rectangle inside another.
Contours rect(float x, float y, float w, float h) {
  return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

TEST(RasterizerTest, CoversInsideLeavesOutsideAndShadesEdgesByCoverage) {
  RasterLayer layer;
  layer.contours = rect(2, 2, 4.5F, 4);  // the right edge runs through the middle of a pixel
  layer.rgb = 0x00ff00;
  auto image = rasterize({layer}, 10, 10);
  ASSERT_TRUE(image);
  EXPECT_EQ(alphaAt(*image, 3, 3), 255);
  EXPECT_EQ(alphaAt(*image, 8, 8), 0);
  // The edge lies at 2 + 4.5 = 6.5, so half of pixel 6 is covered and alpha is about 255 / 2.
  EXPECT_NEAR(alphaAt(*image, 6, 3), 128, 2);
  const std::size_t pixel = 3 * 10 + 3;
  const auto* px = &image->pixels()[pixel * 4];
  EXPECT_EQ(px[1], 255);  // premultiplied green
  EXPECT_EQ(px[0], 0);
}

// Both rectangles run the same way, so (5, 5) is enclosed twice: an even count leaves a hole,
// while a winding of 2 is not zero and fills. (1, 1) is enclosed once and is filled under both
// rules. insideFill must agree with the pixels painted.
TEST(RasterizerTest, EvenOddLeavesAHoleWhereNonZeroFillsWithSameDirection) {
  Contours two = rect(0, 0, 10, 10);
  for (auto& c : rect(3, 3, 4, 4)) two.push_back(c);
  for (FillRule rule : {FillRule::EvenOdd, FillRule::NonZero}) {
    RasterLayer layer;
    layer.contours = two;
    layer.rule = rule;
    auto image = rasterize({layer}, 10, 10);
    EXPECT_EQ(alphaAt(*image, 5, 5), rule == FillRule::EvenOdd ? 0 : 255);
    EXPECT_EQ(alphaAt(*image, 1, 1), 255);
    EXPECT_EQ(insideFill(two, rule, {5, 5}), rule == FillRule::NonZero);
  }
}

TEST(RasterizerTest, CurvesAreFlattenedCloseToTheCurve) {
  // A quarter circle's worth of quadratic: its middle lies at a known point.
  const std::vector<PathCommand> path = {
      {'M', {0, 0}}, {'L', {10, 0}}, {'Q', {10, 10, 0, 10}}, {'Z', {}}};
  const Contours c = flatten(path, 0.05F);
  ASSERT_EQ(c.size(), 1U);
  // Halfway along, the curve from (10, 0) to (0, 10) with control point (10, 10) has x = y = 0.25
  // * 10 + 0.5 * 10 = 7.5. The two points lie just either side of it.
  EXPECT_TRUE(insideFill(c, FillRule::NonZero, {7.4F, 7.4F}));
  EXPECT_FALSE(insideFill(c, FillRule::NonZero, {7.6F, 7.6F}));
}

using DrawingTest = DisplayTest;

TEST_F(DrawingTest, ShapesAndPicturesBecomeQuadsAndAShapeIsRasterisedOncePerScale) {
  auto shape = std::make_shared<Shape>();
  shape->addRect({0, 0, 20, 10}, 0xffffff);
  stage->addChild(shape);
  auto picture = std::make_shared<Image>(4, 4, std::vector<std::uint8_t>(64, 255));
  auto bitmap = std::make_shared<Bitmap>(picture, 40, 40);
  bitmap->setX(100);
  bitmap->setBlendMode(Blend::Add);
  stage->addChild(bitmap);
  frame();
  const auto& quads = host.renderer_.last.quads;
  ASSERT_EQ(quads.size(), 2U);
  // Copied because the next frame overwrites the list. Holding the picture also keeps it alive, so
  // a new one cannot turn up at the same address and pass for it.
  const ImagePtr first = quads[0].image;
  EXPECT_EQ(quads[1].image, picture);
  // Four source pixels are stretched over 40 units from x = 100, which puts the far corner at 140.
  EXPECT_FLOAT_EQ(quads[1].corners[2].x, 140);  // drawn at its design size
  EXPECT_EQ(quads[1].blend, Blend::Add);
  shape->setX(5);
  frame();
  EXPECT_EQ(host.renderer_.last.quads[0].image, first);  // moved, not rasterised again
  shape->setScaleX(2);
  frame();
  EXPECT_NE(host.renderer_.last.quads[0].image, first);
  // 20 units at twice the scale need at least 40 pixels; a margin may add more.
  EXPECT_GE(host.renderer_.last.quads[0].image->width(), 40);
}

TEST_F(DrawingTest, AScrollWindowClipsItsContentAndFindsItOnlyInside) {
  auto window = std::make_shared<ScrollWindow>(100, 50);
  auto tall = std::make_shared<Sprite>();
  auto column = std::make_shared<Bitmap>(
      std::make_shared<Image>(10, 40, std::vector<std::uint8_t>(1600, 255)), 100, 400);
  tall->addChild(column);
  window->setContent(tall);
  stage->addChild(window);
  window->setScrollY(1000);
  // Scrolling stops where the content's end meets the window's: 400 - 50 = 350.
  EXPECT_FLOAT_EQ(window->scrollY(), 350);
  frame();
  ASSERT_EQ(host.renderer_.last.quads.size(), 1U);
  const auto& q = host.renderer_.last.quads[0];
  EXPECT_FLOAT_EQ(q.corners[0].y, 0);
  EXPECT_FLOAT_EQ(q.corners[2].y, 50);
  // The picture's 40 rows cover 400 units, 10 units a row. Scrolled by 350, the window starts at
  // row 35 and shows 50 / 10 = 5 rows, so clipping trims the source as well as the corners.
  EXPECT_NEAR(q.srcY, 35, 1e-3);
  EXPECT_NEAR(q.srcH, 5, 1e-3);
  // The hit is reported as the sprite that holds the column, not the bitmap itself. At y = 80 the
  // point is below the window and falls through to the stage.
  EXPECT_EQ(stage->hitTarget({50, 25}).get(), static_cast<InteractiveObject*>(tall.get()));
  EXPECT_EQ(stage->hitTarget({50, 80}).get(), static_cast<InteractiveObject*>(stage.get()));
}

TEST_F(DrawingTest, ASnapshotDrawsTheSubtreeFromItsAreaThroughTheRenderer) {
  auto holder = std::make_shared<Sprite>();
  auto shape = std::make_shared<Shape>();
  shape->addRect({10, 10, 20, 20}, 0xff0000);
  holder->addChild(shape);
  // The holder was never added to the stage, so a snapshot works on a detached subtree. The area's
  // corner (10, 10) becomes the image's origin, and 20 units at scale 2 give 40 pixels.
  auto image = Snapshot::take(host.renderer(), *holder, {10, 10, 20, 20}, 2);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 40);
  ASSERT_EQ(host.renderer_.lastSnapshot.quads.size(), 1U);
  const auto& q = host.renderer_.lastSnapshot.quads[0];
  EXPECT_NEAR(q.corners[0].x, -2, 2.01);  // the margin of the shape's picture
  EXPECT_NEAR(q.corners[2].x, 40, 2.01);
  EXPECT_EQ(host.renderer_.lastSnapshot.clearAlpha, 0) << "what the subtree leaves is transparent";
  // An area with no width gives null instead of an empty image.
  EXPECT_EQ(Snapshot::take(host.renderer(), *holder, {0, 0, 0, 10}), nullptr);
}

}  // namespace
}  // namespace umbrakor::runtime::testing
