// The cage hall's saved texts and the order of lowering that fills the well.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/view/screens/screen_03/CageStates.h"

namespace umbrakor::game::testing {
namespace {

using Cages = CageStates::Cages;

TEST(CageStates, StoredCagesThatTheHallNeverWritesCountAsUntouched) {
  struct Case {
    const char* text;
    Cages expected;
  };
  const Cages untouched;
  const Case cases[] = {
      {"1000100:15", {"1000100", "15"}},
      {"0000010:6", {"0000010", "6"}},
      {"0000000:", untouched},
      {"", untouched},
      {"1000100", untouched},      // no separator
      {"100010:15", untouched},    // six flags
      {"10001000:15", untouched},  // eight flags
      {"1000x00:1", untouched},    // a stray flag
      {"1000100:1a", untouched},   // a stray digit
      {"1000100:18", untouched},   // no cage 8
      {"1000100:11", untouched},   // a cage twice
      {"1000100:152", untouched},  // cage 2 is up
      {"1000100:15:", untouched},  // a second separator
  };
  for (const auto& c : cases) EXPECT_EQ(CageStates::readCages(c.text), c.expected) << c.text;
}

TEST(CageStates, LevelsAndBoardsOutsideTheirAlphabetReadAsNone) {
  EXPECT_EQ(CageStates::readLevel("3"), 3);
  for (const char* bad : {"", "5", "-1", "22", "x"})
    EXPECT_EQ(CageStates::readLevel(bad), 0) << bad;
  EXPECT_EQ(CageStates::readBoards("010"), "010");
  for (const char* bad : {"01", "0100", "012", "abc"}) {
    EXPECT_EQ(CageStates::readBoards(bad), "") << bad;
  }
}

/// Taps the cages in turn and gives the saved text and level after each tap.
std::vector<std::string> play(Cages cages, const std::vector<int>& taps) {
  std::vector<std::string> out;
  for (const int n : taps) {
    CageStates::tapCage(cages, n);
    out.push_back(CageStates::writeCages(cages) + " " +
                  std::to_string(CageStates::levelOf(cages.order)));
  }
  return out;
}

TEST(CageStates, TheGoodOrderFillsTheWellAStepATime) {
  EXPECT_EQ(play({}, {1, 5, 6, 2}), (std::vector<std::string>{"1000000:1 1", "1000100:15 2",
                                                              "1000110:156 3", "1100110:1562 4"}));
}

TEST(CageStates, AWrongCageStartsAgainAndLiftingTakesItsDigitOut) {
  EXPECT_EQ(play({}, {1, 6}), (std::vector<std::string>{"1000000:1 1", "0000010:6 0"}));
  const Cages three{"1000110", "156"};
  EXPECT_EQ(play(three, {6}), (std::vector<std::string>{"1000100:15 2"}));
  EXPECT_EQ(play(three, {5}), (std::vector<std::string>{"1000010:16 0"}));
  // At the top step any other cage starts over alone.
  EXPECT_EQ(play({"1100110", "1562"}, {3}), (std::vector<std::string>{"0010000:3 0"}));
  // A cage lowered out of any order is lifted without touching the order.
  EXPECT_EQ(play({"1000000", "1"}, {7, 7}),
            (std::vector<std::string>{"0000001:7 0", "0000000: 0"}));
}

}  // namespace
}  // namespace umbrakor::game::testing
