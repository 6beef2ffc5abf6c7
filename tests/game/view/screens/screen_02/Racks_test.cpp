// The racks puzzle in its zoom: bringing the missing rack, swaps by tapping and by dragging, the
// press taken during a slide, stored orders that cannot be read, and the solving swap.

#include <gtest/gtest.h>

#include "ChapelFixture.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/ClickAndHold.h"
#include "game/view/screens/screen_02/ChapelStates.h"
#include "game/view/screens/screen_02/S02z01_Puzzle.h"
#include "game/view/screens/screen_02/puzzle/Racks.h"
#include "game/view/screens/screen_02/puzzle/RacksGroup.h"

namespace umbrakor::game::testing {
namespace {

// The left edge that slot offsets are added to, and the height at which all presses of these tests
// land.
constexpr float kLeft = 197;
constexpr float kMiddle = 380;

class RacksTest : public ChapelFixture {
 protected:
  // Puts the given text in the store before the screen is built, because showScreen starts the
  // screen at once and the puzzle reads what is stored. The reference belongs to the screen just
  // shown, so take a new one after another open().
  Racks& open(const std::string& stored) {
    if (screen) {
      // A second open() in one test must take the previous screen off the stage first, or two
      // puzzles would stand under the same taps.
      screen->dispose();
      stage->removeChild(*screen);
      screen.reset();
    }
    setState("puzzle", stored);
    showScreen("screens/GameScreen_02_z01.movie", "GameScreen_02_z01");
    return *std::dynamic_pointer_cast<S02z01_Puzzle>(screen)->racks();
  }
  /// The design x of the middle of the rack standing in a slot.
  float slotMiddle(const Racks& racks, int slot) {
    // The order is a text with one digit per slot: in "6437251" slot 0 gives '6' - '0' = 6, the id
    // that width() takes.
    const int id = racks.order().at(static_cast<std::size_t>(slot)) - '0';
    return kLeft + racks.slotX(slot) + static_cast<float>(racks.width(id)) / 2;
  }
  void tapSlot(const Racks& racks, int slot) { tap(slotMiddle(racks, slot), kMiddle); }
};

TEST(ChapelStatesTest, RackOrdersMustUseEachRackOnce) {
  struct Case {
    const char* text;
    bool valid;
  };
  // The wrong texts fail for one reason at a time: a repeated 1, six digits, eight digits, a
  // letter, a 0 outside 1 to 7, and nothing at all.
  for (const Case c :
       {Case{"6437251", true}, Case{"1234567", true}, Case{"1123456", false}, Case{"123456", false},
        Case{"12345678", false}, Case{"1234a67", false}, Case{"0234567", false}, Case{"", false}}) {
    EXPECT_EQ(ChapelStates::isRackOrder(c.text), c.valid) << c.text;
  }
  EXPECT_TRUE(ChapelStates::isFlags("0110", 4));
  EXPECT_FALSE(ChapelStates::isFlags("0120", 4));
  EXPECT_FALSE(ChapelStates::isFlags("011", 4));
  // The last argument is the highest digit allowed, so the 5 in "2315" is refused although the
  // length is right.
  EXPECT_TRUE(ChapelStates::isPositions("2314", 4, '4'));
  EXPECT_FALSE(ChapelStates::isPositions("2315", 4, '4'));
}

TEST_F(RacksTest, TheMissingRackIsAskedForOnEveryReleaseUntilItIsBrought) {
  startChapel();
  auto& racks = open("");
  EXPECT_FALSE(racks.active());
  EXPECT_EQ(racks.order(), Racks::ORDER_START);
  // No item is selected yet, so the release only draws the comment and the stored text stays
  // empty.
  tapSlot(racks, 5);
  EXPECT_TRUE(commented("brakuje"));
  EXPECT_EQ(state("puzzle"), "");

  give(StockMap::PUZZLE_PIECE_1, true);
  // The slot tapped does not matter here: slot 5 asked for the rack and slot 0 takes it.
  tapSlot(racks, 0);
  EXPECT_TRUE(racks.active());
  EXPECT_EQ(state("puzzle"), Racks::ORDER_START);
  EXPECT_TRUE(commented("zoom_zagadka_element"));
}

TEST_F(RacksTest, TappingTwoRacksAndDraggingOneOntoTheOtherSaveTheSameSwap) {
  startChapel();
  {
    auto& racks = open(Racks::ORDER_START);
    tapSlot(racks, 0);
    tapSlot(racks, 1);
    runFor(1);
    // The start order is 6437251, so exchanging slots 0 and 1 gives 4637251.
    EXPECT_EQ(state("puzzle"), "4637251");
    EXPECT_TRUE(racks.active());
  }
  {
    auto& racks = open(Racks::ORDER_START);
    const float from = slotMiddle(racks, 0);
    press(from, kMiddle);
    moveTo(from + 2, kMiddle);  // three pixels or less is still a tap
    moveTo(from + 10, kMiddle);
    // Eighty to the right carries the centre of rack 6 out of slot 0 and into its neighbour's.
    moveTo(from + 80, kMiddle);
    release(from + 80, kMiddle);
    runFor(1);
    EXPECT_EQ(state("puzzle"), "4637251");
  }
  {
    // Dropped where no other rack's slot holds its centre, the rack jumps back.
    auto& racks = open(Racks::ORDER_START);
    const float from = slotMiddle(racks, 0);
    press(from, kMiddle);
    // Ten is past the tap limit, so this is a drag, yet the centre is still in slot 0.
    moveTo(from + 10, kMiddle);
    release(from + 10, kMiddle);
    runFor(1);
    EXPECT_EQ(state("puzzle"), Racks::ORDER_START);
    EXPECT_FLOAT_EQ(racks.group()->getElement(6)->x(), 0);
  }
}

TEST_F(RacksTest, APressDuringASlideLeavesNothingSelectedWhenTheSlideEnds) {
  startChapel();
  auto& racks = open(Racks::ORDER_START);
  tapSlot(racks, 0);
  tapSlot(racks, 1);
  // No time has run since the second tap, so the slide is still under way and the puzzle takes no
  // input.
  EXPECT_FALSE(racks.active());
  press(slotMiddle(racks, 2), kMiddle);
  runFor(1);
  release(slotMiddle(racks, 2), kMiddle);
  ASSERT_EQ(racks.order(), "4637251");
  // Had the ignored press counted, this tap would swap the racks of slots 2 and 3.
  tapSlot(racks, 3);
  // In 4637251 slot 3 holds rack 7 and slot 4 rack 2; their swap gives 4632751.
  tapSlot(racks, 4);
  runFor(1);
  EXPECT_EQ(state("puzzle"), "4632751");
}

TEST_F(RacksTest, AStoredOrderThatIsNoPermutationRestartsThePuzzle) {
  startChapel();
  auto& racks = open("1123456");
  // Unlike an empty text, a broken order does not ask for the missing rack again: the puzzle is
  // playable at once.
  EXPECT_TRUE(racks.active());
  EXPECT_EQ(racks.order(), Racks::ORDER_START);
  EXPECT_FLOAT_EQ(racks.group()->getElement(6)->x(), 0);
}

TEST_F(RacksTest, TheSwapThatCompletesThePictureFinishesThePuzzle) {
  startChapel();
  // One swap short of 1234567, so the next exchange of slots 0 and 1 solves it.
  auto& racks = open("2134567");
  tapSlot(racks, 0);
  tapSlot(racks, 1);
  runFor(1);
  // The finished mark replaces the order in the store, which is how a later open() knows the
  // puzzle is done.
  EXPECT_EQ(state("puzzle"), ChapelStates::FINISHED);
  EXPECT_TRUE(racks.finished());
  EXPECT_FALSE(racks.active());
  EXPECT_TRUE(commented("zebatki_rozwiazane"));
  EXPECT_FALSE(racks.group()->getElement(1)->enabled());

  auto& again = open(ChapelStates::FINISHED);
  EXPECT_FALSE(again.active());
  tapSlot(again, 0);
  tapSlot(again, 1);
  runFor(1);
  EXPECT_EQ(state("puzzle"), ChapelStates::FINISHED);
}

}  // namespace
}  // namespace umbrakor::game::testing
