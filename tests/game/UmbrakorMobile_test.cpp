// How the application sits on displays of different shapes.

#include <gtest/gtest.h>

#include "game/UmbrakorMobile.h"

namespace umbrakor::game {
namespace {

TEST(UmbrakorMobileSizing, FollowsTheDisplaysShape) {
  struct Case {
    int w, h;
    double scale;
    int x, y;
    Rect visible;
    bool wide;
  };
  // The expected scale is the smaller of w / 1024 and h / 768, and x and y are 512 and 384 times
  // (1 - scale), cut to whole numbers. For 1920x1080 the scale is 1.40625, x is -208, y is -156,
  // and the visible width of 1365.3 becomes 1366. The rows 1359 and 1360 fix where wide turns
  // true.
  const Case cases[] = {
      {1024, 768, 1, 0, 0, {0, 0, 1024, 768}, false},
      {2048, 1536, 2, -512, -384, {0, 0, 1024, 768}, false},
      {1280, 1024, 1.25, -128, -96, {0, -26, 1024, 820}, false},
      {960, 640, 640.0 / 768, 85, 63, {-64, 0, 1152, 768}, false},
      {1359, 768, 1, 0, 0, {-167, 0, 1359, 768}, false},
      {1360, 768, 1, 0, 0, {-168, 0, 1360, 768}, true},
      {1920, 1080, 1080.0 / 768, -208, -156, {-171, 0, 1366, 768}, true},
      {2400, 1080, 1080.0 / 768, -208, -156, {-341, 0, 1707, 768}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const auto sizing = UmbrakorMobile::sizingFor(c.w, c.h);
    EXPECT_DOUBLE_EQ(sizing.scale, c.scale);
    EXPECT_EQ(sizing.x, c.x);
    EXPECT_EQ(sizing.y, c.y);
    EXPECT_EQ(sizing.visible, c.visible);
    EXPECT_EQ(sizing.wide, c.wide);
  }
}

}  // namespace
}  // namespace umbrakor::game
