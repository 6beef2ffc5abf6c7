/*
 * Checks the renderer by its pixels: tests build draw lists from small one-colour or two-colour
 * pictures, draw them with a software renderer and compare chosen points of the result with
 * worked-out colours. Two tests before that cover the helpers for quad shapes and for alpha
 * conversion on their own. The last two use the texture count to see what was uploaded and what
 * was freed. Colours going in and coming out are premultiplied.
 */
#include "platform/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/QuadGeometry.h"
#include "platform/RendererFixture.h"
#include "platform/TexturePixels.h"

namespace umbrakor::platform {
namespace {

using testing::pixelAt;
using testing::rectQuad;
using testing::solid;

// The size check leaves this helper before the loop could read past the shorter vector; it does
// not stop the calling test. The tolerance takes up rounding in 8-bit blending.
void expectNear(const std::vector<int>& got, const std::vector<int>& want, int tolerance = 2) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i;
  }
}

runtime::DrawList listOf(int w, int h, std::vector<runtime::DrawQuad> quads) {
  runtime::DrawList list;
  list.width = w;
  list.height = h;
  list.quads = std::move(quads);
  return list;
}

TEST(QuadGeometry, TellsRectanglesFromSkewedQuads) {
  auto image = solid(4, 2, 255, 255, 255, 255);
  struct Case {
    const char* what;
    std::array<runtime::Vertex, 4> corners;
    bool upright;
    double angle;
    bool mirrored;
  };
  // Corners follow the picture's own order: top left, top right, bottom right, bottom left. In the
  // quarter turn the top edge runs from (30, 0) down to (30, 40), hence 90 degrees. In the
  // mirrored case the top edge runs leftwards while the sides still go down, which no turn can
  // produce.
  const Case cases[] = {
      {"plain", {{{10, 10}, {50, 10}, {50, 30}, {10, 30}}}, true, 0, false},
      {"mirrored", {{{50, 10}, {10, 10}, {10, 30}, {50, 30}}}, true, 0, true},
      {"turned a quarter", {{{30, 0}, {30, 40}, {10, 40}, {10, 0}}}, true, 90, false},
      {"upside down", {{{50, 30}, {10, 30}, {10, 10}, {50, 10}}}, true, 180, false},
      {"skewed", {{{10, 10}, {50, 10}, {60, 30}, {20, 30}}}, false, 0, false},
      {"tapered", {{{10, 10}, {50, 10}, {45, 30}, {15, 30}}}, false, 0, false},
  };
  for (const auto& c : cases) {
    // The unit rectangle is a placeholder that brings the image and source size; the corners are
    // replaced next.
    runtime::DrawQuad q = rectQuad(image, 0, 0, 1, 1);
    q.corners = c.corners;
    const auto rect = uprightRect(q);
    ASSERT_EQ(rect.has_value(), c.upright) << c.what;
    if (!rect) continue;
    // Only the size of the angle is compared, so a half turn may come back as 180 or -180.
    EXPECT_NEAR(std::fabs(rect->angleDegrees), c.angle, 1e-3) << c.what;
    EXPECT_EQ(rect->mirrored, c.mirrored) << c.what;
  }
}

TEST(TexturePixels, TransparentEdgesTakeTheColourOfTheirNeighbours) {
  // A red pixel beside transparent ones: filtering must not pull in black.
  std::vector<std::uint8_t> px = {0, 0, 0, 0, 128, 0, 0, 128, 0, 0, 0, 0};
  runtime::Image image(3, 1, px);
  const auto straight = straightAlphaPixels(image);
  EXPECT_EQ(straight[4], 255);  // 128 / 128 alpha
  EXPECT_EQ(straight[0], 255);  // bled into the transparent neighbour
  EXPECT_EQ(straight[3], 0);    // which stays transparent
  auto round = straight;
  // Going back must restore the input: 255 at alpha 128 gives 128, and the red bled into the
  // transparent pixel vanishes, since 255 at alpha 0 gives 0.
  premultiply(round);
  EXPECT_EQ(round[4], 128);
  EXPECT_EQ(round[0], 0);
}

class SoftwareRenderer : public ::testing::Test {
 protected:
  // Made anew for each test, so the texture counts below start without leftovers.
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forSurface(64, 32);
};

TEST_F(SoftwareRenderer, BlendsPremultipliedPicturesLikeTheFormulaSays) {
  auto white = solid(8, 8, 255, 255, 255, 255);
  auto halfRed = solid(8, 8, 128, 0, 0, 128);  // red at half opacity, premultiplied
  // Where half red lies on white, red is 128 + 255 * (1 - 128/255) = 255, and green and blue are 0
  // + 127 = 127.
  auto list = listOf(64, 32, {rectQuad(white, 0, 0, 64, 32), rectQuad(halfRed, 0, 0, 16, 16)});
  auto tinted = rectQuad(white, 16, 0, 16, 16);
  // The tint multiplies the white picture: green drops out and half opacity leaves about (127, 0,
  // 127), to which the white below adds 127 per channel, giving (255, 127, 255).
  tinted.green = 0;
  tinted.alpha = 0.5F;  // half-transparent magenta over white
  list.quads.push_back(tinted);
  auto light = rectQuad(solid(8, 8, 0, 0, 100, 255), 32, 0, 16, 16);
  light.blend = runtime::Blend::Add;
  list.clearBlue = 1;
  // Put at the front, this black picture is drawn first and then covered by the white one. The
  // added blue therefore lands on white.
  list.quads.insert(list.quads.begin(), rectQuad(solid(4, 4, 0, 0, 0, 255), 32, 0, 32, 32));
  list.quads.push_back(light);

  renderer->present(list);
  const auto out = renderer->readOutput();
  expectNear(pixelAt(*out, 4, 4), {255, 127, 127, 255});
  expectNear(pixelAt(*out, 20, 4), {255, 127, 255, 255});
  expectNear(pixelAt(*out, 36, 4), {255, 255, 255, 255});  // added onto white saturates
  expectNear(pixelAt(*out, 4, 24), {255, 255, 255, 255});
}

TEST_F(SoftwareRenderer, SnapshotsKeepTransparencyPremultiplied) {
  auto list = listOf(16, 16, {rectQuad(solid(4, 4, 0, 100, 0, 200), 0, 0, 8, 8)});
  // Without this the part no quad covers would not come out transparent.
  list.clearAlpha = 0;
  const auto snap = renderer->renderToImage(list);
  ASSERT_EQ(snap->width(), 16);
  // Green stays 100 at alpha 200; a straight-alpha result would read about 128.
  expectNear(pixelAt(*snap, 2, 2), {0, 100, 0, 200});
  expectNear(pixelAt(*snap, 12, 12), {0, 0, 0, 0});
}

TEST_F(SoftwareRenderer, TurnedMirroredAndSkewedQuadsLandWhereTheirCornersSay) {
  // Left half red, right half blue; mirrored, red must land on the right.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 4; ++y) {
    px.insert(px.end(), {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
  }
  auto halves = std::make_shared<runtime::Image>(4, 4, px);
  halves->setOpaque(true);
  auto mirrored = rectQuad(halves, 0, 0, 16, 16);
  // Left and right corners are swapped, so the picture's red left half covers x 8 to 16.
  mirrored.corners = {{{16, 0}, {0, 0}, {0, 16}, {16, 16}}};
  auto turned = rectQuad(halves, 0, 0, 16, 16);  // a quarter turn: red on top
  // The picture's top edge now runs down the right side from (32, 0) to (32, 16), so its red
  // beginning fills the upper half, y 0 to 8.
  turned.corners = {{{32, 0}, {32, 16}, {16, 16}, {16, 0}}};
  auto skewed = rectQuad(halves, 0, 0, 16, 16);
  // The bottom edge is shifted 4 to the right. At y 8 the quad spans x 38 to 54 and the colours
  // meet at 46; at y 14 it starts at 39.5, so x 37 is inside the bounding box but outside the
  // quad.
  skewed.corners = {{{36, 0}, {52, 0}, {56, 16}, {40, 16}}};
  renderer->present(listOf(64, 32, {mirrored, turned, skewed}));
  const auto out = renderer->readOutput();
  expectNear(pixelAt(*out, 12, 8), {255, 0, 0, 255});
  expectNear(pixelAt(*out, 3, 8), {0, 0, 255, 255});
  expectNear(pixelAt(*out, 24, 3), {255, 0, 0, 255});
  expectNear(pixelAt(*out, 24, 13), {0, 0, 255, 255});
  expectNear(pixelAt(*out, 41, 8), {255, 0, 0, 255});
  expectNear(pixelAt(*out, 51, 8), {0, 0, 255, 255});
  expectNear(pixelAt(*out, 37, 14), {0, 0, 0, 255});  // outside the slanted edge
}

TEST_F(SoftwareRenderer, ScaledPicturesHaveNoDarkFringe) {
  // A white disc-like picture: opaque centre, half-transparent rim, transparent corners.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(4 * 4 * 4), 0);
  // Writes the same value to all four channels, which is white at that alpha in premultiplied
  // form.
  auto set = [&](int x, int y, std::uint8_t a) {
    const auto i = (static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x)) * 4;
    px[i] = px[i + 1] = px[i + 2] = px[i + 3] = a;
  };
  for (int y = 1; y < 3; ++y) {
    for (int x = 1; x < 3; ++x) set(x, y, 255);
  }
  set(0, 1, 128);
  set(3, 2, 128);
  auto picture = std::make_shared<runtime::Image>(4, 4, px);
  // Stretching 4 pixels over 32 makes filtering blend across the rim, where a wrong treatment of
  // alpha would show as grey.
  auto list = listOf(
      64, 32,
      {rectQuad(solid(2, 2, 255, 255, 255, 255), 0, 0, 64, 32), rectQuad(picture, 0, 0, 32, 32)});
  renderer->present(list);
  const auto out = renderer->readOutput();
  // On white, a white picture with any alpha must stay white everywhere.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_GE(pixelAt(*out, x, y)[0], 250) << x << "," << y;
    }
  }
}

TEST_F(SoftwareRenderer, FreesTexturesOfPicturesNobodyHolds) {
  auto kept = solid(2, 2, 10, 10, 10, 255);
  {
    auto dropped = solid(2, 2, 20, 20, 20, 255);
    // The draw list is a temporary, so after this statement only the local pointers hold the
    // pictures.
    renderer->present(listOf(64, 32, {rectQuad(kept, 0, 0, 4, 4), rectQuad(dropped, 8, 0, 4, 4)}));
    EXPECT_EQ(renderer->textureCount(), 2U);
  }
  // The block's end released the last outside reference to dropped, so its texture may go; kept is
  // still held and must stay.
  renderer->collect();
  EXPECT_EQ(renderer->textureCount(), 1U);
}

TEST_F(SoftwareRenderer, SkipsWhatIsOutOfViewOrCovered) {
  auto hidden = solid(2, 2, 1, 1, 1, 255);
  auto away = solid(2, 2, 2, 2, 2, 255);
  auto cover = solid(2, 2, 3, 3, 3, 255);
  // The first quad lies wholly under the opaque one drawn last, and the second starts at x 100,
  // beyond the 64 wide output.
  renderer->present(listOf(
      64, 32,
      {rectQuad(hidden, 4, 4, 8, 8), rectQuad(away, 100, 0, 8, 8), rectQuad(cover, 0, 0, 64, 32)}));
  // Only the cover was ever uploaded.
  EXPECT_EQ(renderer->textureCount(), 1U);
}

}  // namespace
}  // namespace umbrakor::platform
