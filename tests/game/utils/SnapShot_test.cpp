/*
 * Draws display objects into pictures and checks single pixels for size, fill, clipping and
 * release of the image. Each test starts with a red 10 by 10 square and a stage on a headless
 * host. The last case puts a snapshot on the stage, because the release it checks is triggered by
 * removal from the display.
 */
#include "game/utils/SnapShot.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/utils/Logger.h"
#include "platform/HeadlessHost.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

class Snapshots : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<runtime::Stage>(host);
    square = std::make_shared<runtime::Shape>();
    square->addRect({0, 0, 10, 10}, 0xFF0000);
  }
  void TearDown() override { Logger::resetForTests(); }
  // Packs the four bytes of a pixel as 0xRRGGBBAA. In a picture 10 wide, (5, 5) is pixel 55 and
  // starts at byte 220. The coordinates must lie inside the image, as they are not checked.
  static std::uint32_t pixel(const runtime::ImagePtr& image, int x, int y) {
    const auto* p = &image->pixels()[(static_cast<std::size_t>(y) * image->width() + x) * 4];
    return (static_cast<std::uint32_t>(p[0]) << 24U) | (static_cast<std::uint32_t>(p[1]) << 16U) |
           (static_cast<std::uint32_t>(p[2]) << 8U) | p[3];
  }

  // Members are destroyed in reverse order, so the shapes and the stage go before the host the
  // stage refers to, and the scope goes last.
  runtime::RuntimeScope scope;
  platform::HeadlessHost host{platform::HeadlessOptions{}};
  std::shared_ptr<runtime::Stage> stage;
  std::shared_ptr<runtime::Shape> square;
};

TEST_F(Snapshots, DrawsTheObjectAtItsOwnSizeOrOverAFill) {
  const SnapShot plain(square.get());
  ASSERT_TRUE(plain.image());
  EXPECT_EQ(plain.image()->width(), 10);
  EXPECT_EQ(pixel(plain.image(), 5, 5), 0xFF0000FFU);

  // The fill is given as 0xAARRGGBB, so this literal is opaque blue, whereas the same digits from
  // pixel mean opaque red. Blue shows at (15, 15), outside the square.
  const SnapShot filled(square.get(), 20, 20, "low", true, std::nullopt, std::nullopt, false,
                        "auto", 0xFF0000FF);
  EXPECT_EQ(filled.image()->width(), 20);
  EXPECT_EQ(pixel(filled.image(), 5, 5), 0xFF0000FFU);
  EXPECT_EQ(pixel(filled.image(), 15, 15), 0x0000FFFFU);
  EXPECT_TRUE(filled.image()->opaque());

  // The clip keeps the left five columns; x = 7 lies beyond it and stays fully transparent.
  const SnapShot clipped(square.get(), 10, 10, "", true, std::nullopt,
                         runtime::Rectangle{0, 0, 5, 10});
  EXPECT_EQ(pixel(clipped.image(), 2, 5), 0xFF0000FFU);
  EXPECT_EQ(pixel(clipped.image(), 7, 5), 0U);
}

TEST_F(Snapshots, WithoutAnObjectItIsAnEmptyPictureAndSaysSo) {
  std::vector<std::string> lines;
  // The sink and the active flag are set before the snapshot is made, because the message comes
  // from its constructor and is read as the last line.
  Logger::setSink([&](const std::string& line) { lines.push_back(line); });
  Logger::setActive(true);
  const SnapShot empty(nullptr, 4, 3);
  ASSERT_TRUE(empty.image());
  EXPECT_EQ(empty.image()->height(), 3);
  EXPECT_EQ(pixel(empty.image(), 1, 1), 0U);
  EXPECT_NE(lines.back().find("SetSnapshot: _obj == null"), std::string::npos);
}

TEST_F(Snapshots, LeavingTheDisplayFreesThePixels) {
  auto snapshot = std::make_shared<SnapShot>(square.get());
  // Even with this option off, removal frees the image. A later dispose finds nothing left and
  // keeps it empty.
  snapshot->setDisposeOnRemoved(false);
  stage->addChild(snapshot);
  ASSERT_TRUE(snapshot->image());
  stage->removeChild(*snapshot);
  EXPECT_FALSE(snapshot->image());
  snapshot->dispose();
  EXPECT_FALSE(snapshot->image());
}

}  // namespace
}  // namespace umbrakor::game
