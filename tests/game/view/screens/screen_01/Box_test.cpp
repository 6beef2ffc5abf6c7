/*
 * Checks the box's lid, its screws and the hatch flap that shows the box's state. Flags are four
 * characters, one for each screw, where 1 means that the screw is out. Presses go through the
 * fixture's stage, the cover asks its callback whether a screw may come out, and frames are then
 * run until the animations settle.
 */
#include <gtest/gtest.h>

#include "game/view/screens/screen_01/BoxFixture.h"
#include "game/view/screens/screen_01/PuzzleButton.h"
#include "game/view/screens/screen_01/box/Cover.h"
#include "game/view/screens/screen_01/box/Pokrywa.h"
#include "game/view/screens/screen_01/box/Screw.h"

namespace umbrakor::game::testing {
namespace {

TEST(PokrywaFlags, OnlyFourZerosAndOnesCount) {
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {{"", "0000"},    {"0000", "0000"},  {"1011", "1011"}, {"1111", "1111"},
               {"101", "0000"}, {"10110", "0000"}, {"1a11", "0000"}, {"2000", "0000"}};
  for (const auto& c : cases) EXPECT_EQ(Pokrywa::validFlags(c.stored), c.read) << c.stored;
}

TEST(HatchFlap, ShowsTheBoxStateOfScreenOne) {
  // The second state matters only while the first is game. Then open gives frame 3 and the other
  // values tried give 2.
  EXPECT_EQ(PuzzleButton::flapFrame("", ""), 1);
  EXPECT_EQ(PuzzleButton::flapFrame("closed", "open"), 1);
  EXPECT_EQ(PuzzleButton::flapFrame("game", "game"), 2);
  EXPECT_EQ(PuzzleButton::flapFrame("game", "opened"), 2);
  EXPECT_EQ(PuzzleButton::flapFrame("game", "open"), 3);
}

class CoverTest : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    cover = show<Pokrywa>("s01z03_pokrywa");
    ASSERT_TRUE(cover);
  }
  /// Accepts every press as the box does with the rack selected.
  void acceptAll() {
    // Returning true lets the screw go. After presses 0, 1 and 2 the flags read 1110, the same
    // digits as in the label the lid then stops on.
    cover->onScrewClicked = [this](int index) {
      cover->currentState.at(static_cast<std::size_t>(index)) = '1';
      return true;
    };
    cover->onOpened = [this] { ++opened; };
  }
  void pressScrew(int index) {
    auto screw = cover->screw(index);
    ASSERT_TRUE(screw);
    press(screw->x(), screw->y());
    release(screw->x(), screw->y());
  }
  std::shared_ptr<Pokrywa> cover;
  int opened = 0;
};

TEST_F(CoverTest, FourQuickPressesAlwaysDropTheLid) {
  cover->init("");
  acceptAll();
  // The presses follow one another with no frames between them, so the removals overlap.
  for (int i = 0; i < 4; ++i) pressScrew(i);
  runFrames(260);
  EXPECT_EQ(cover->lid(), nullptr);
  EXPECT_EQ(opened, 1);
}

TEST_F(CoverTest, ThreeQuickPressesTiltTheLidAboutTheScrewLeft) {
  cover->init("");
  acceptAll();
  for (int i = 0; i < 3; ++i) pressScrew(i);
  runFrames(120);
  ASSERT_TRUE(cover->lid());
  EXPECT_EQ(cover->lid()->currentFrame(), *cover->lid()->frameOfLabel("s1110_stop"));
  pressScrew(3);
  runFrames(200);
  EXPECT_EQ(cover->lid(), nullptr);
  EXPECT_EQ(opened, 1);
}

TEST_F(CoverTest, ARefusedPressLeavesTheScrewInPlace) {
  cover->init("");
  cover->onScrewClicked = [](int) { return false; };
  pressScrew(0);
  runFrames(60);
  ASSERT_TRUE(cover->screw(0));
  EXPECT_EQ(cover->screw(0)->currentFrame(), 1);
}

TEST_F(CoverTest, OneScrewLeftShowsTheLidTiltedAtOnce) {
  cover->init("1101");
  EXPECT_EQ(cover->screw(0), nullptr);
  // Only the third flag of 1101 is 0, so screw 2 is the one left and the lid hangs from it without
  // playing the tilt.
  ASSERT_TRUE(cover->screw(2));
  EXPECT_EQ(cover->lid()->currentFrame(), *cover->lid()->frameOfLabel("s1101_stop"));
  EXPECT_FALSE(cover->lid()->isPlaying());
}

}  // namespace
}  // namespace umbrakor::game::testing
