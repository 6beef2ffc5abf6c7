/*
 * Checks the gears puzzle by dragging gears onto pins and reading which of them turn, how and at
 * what angle. pinsText() holds one digit for each pin: 0 for an empty one, otherwise the type of
 * the gear on it. Gears and pins are numbered from 0 in the calls, while the remarks beside them
 * name the pins from p1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/view/screens/screen_01/BoxFixture.h"
#include "game/view/screens/screen_01/puzzle/GearsGame.h"

namespace umbrakor::game::testing {
namespace {

class GearsGameTest : public BoxFixture {
 protected:
  void SetUp() override {
    BoxFixture::SetUp();
    game = show<GearsGame>("s01z03_game");
    ASSERT_TRUE(game);
    game->onGameFinished = [this] { ++finished; };
    // The gears answer the pointer only while the game is active, and solving the puzzle ends
    // that.
    game->setActive(true);
  }

  /// Presses a gear at its centre and lets go at a point, moving there in one step.
  void dragTo(int gear, Point to, bool letGo = true) {
    auto g = game->gear(gear);
    press(g->x(), g->y());
    moveTo(static_cast<float>(to.x), static_cast<float>(to.y));
    if (letGo) release(static_cast<float>(to.x), static_cast<float>(to.y));
  }
  void onPin(int gear, int pin) { dragTo(gear, game->pinPoint(pin)); }
  void frames(int n) {
    // Calls the update directly, so the rotation count advances by exactly n.
    for (int i = 0; i < n; ++i) game->frameUpdate();
  }
  // fmod keeps the sign of its first operand, so 360 is added before a second fmod. An angle of
  // -369.6 becomes -9.6 and then 350.4.
  static double turned(double angle) { return std::fmod(std::fmod(angle, 360) + 360, 360); }

  std::shared_ptr<GearsGame> game;
  int finished = 0;
};

TEST_F(GearsGameTest, AGearJoiningLateMeshesWithTheDriversPhase) {
  onPin(0, 0);  // big on p1: against the driver, offset -6
  auto big = game->gear(0);
  EXPECT_TRUE(big->isRotating);
  EXPECT_EQ(big->direction, -1);
  EXPECT_DOUBLE_EQ(big->angle(), -6);
  frames(100);
  onPin(2, 1);  // medium on p2 at count 100: 10 + 60 * 0.1 * 100
  auto medium = game->gear(2);
  EXPECT_EQ(medium->direction, 1);
  // 10 + 600 is 610, which is 250 after a full turn. The late gear takes the phase it would have
  // had if it had turned from the start; one more count adds 6.
  EXPECT_NEAR(turned(medium->angle()), 250, 1e-3);
  frames(1);
  EXPECT_NEAR(turned(medium->angle()), 256, 1e-3);
  EXPECT_NEAR(turned(big->angle()), turned(-6 - 3.6 * 101), 1e-3);
}

TEST_F(GearsGameTest, TakingAGearOffStopsEveryGearThatDependedOnIt) {
  onPin(0, 0);
  onPin(2, 1);
  frames(10);
  const double held = game->gear(2)->angle();
  // 60 below the pin is out of its reach, so the gear comes off and its angle returns to 0. The
  // medium gear stays on its pin, keeps the angle it had and merely stops.
  dragTo(0, {game->pinPoint(0).x, game->pinPoint(0).y + 60});
  EXPECT_FALSE(game->gear(0)->isRotating);
  EXPECT_DOUBLE_EQ(game->gear(0)->angle(), 0);
  EXPECT_FALSE(game->gear(2)->isRotating);
  frames(5);
  EXPECT_DOUBLE_EQ(game->gear(2)->angle(), held);
  EXPECT_EQ(game->pinsText(), "020000000");
}

TEST_F(GearsGameTest, AGearLeapingToALowerPinLeavesItsOldPin) {
  onPin(0, 3);  // big on p4
  ASSERT_EQ(game->registeredOn(3), game->gear(0));
  onPin(0, 0);  // straight on to p1, scanned first
  // The old pin must be cleared although the new one comes earlier in the scan; otherwise one gear
  // would hold two pins and block p4 for the big gear placed below.
  EXPECT_EQ(game->registeredOn(3), nullptr);
  EXPECT_EQ(game->registeredOn(0), game->gear(0));
  EXPECT_EQ(game->pinsText(), "100000000");
  // and the puzzle can still be solved
  onPin(2, 1);
  onPin(3, 2);
  onPin(1, 3);
  onPin(4, 4);
  EXPECT_EQ(game->pinsText(), GearsGame::GOOD);
  EXPECT_EQ(finished, 1);
}

TEST_F(GearsGameTest, AHeldPinRefusesAnotherGear) {
  onPin(0, 0);
  onPin(1, 0);
  EXPECT_EQ(game->registeredOn(0), game->gear(0));
  // -1 means that the gear is on no pin.
  EXPECT_EQ(game->gear(1)->attachedToPin, -1);
}

TEST_F(GearsGameTest, ASmallGearFallsOffATypeOnePinWhenLetGo) {
  ASSERT_EQ(game->pin(0)->type(), Pin::TYPE_1);
  dragTo(4, game->pinPoint(0), false);
  // While held, the small gear does register on the pin as 3. Only the release drops it, and the
  // second of frames below lets it fall to its home row.
  EXPECT_EQ(game->pinsText(), "300000000");
  release(static_cast<float>(game->pinPoint(0).x), static_cast<float>(game->pinPoint(0).y));
  EXPECT_EQ(game->pinsText(), "000000000");
  EXPECT_EQ(game->registeredOn(0), nullptr);
  runFrames(30);
  EXPECT_FLOAT_EQ(game->gear(4)->y(), static_cast<float>(game->homeRow(Gear::TYPE_SMALL)));
}

TEST_F(GearsGameTest, TheSolutionEndsTheDragAtTheSnap) {
  onPin(0, 0);
  onPin(2, 1);
  onPin(3, 2);
  onPin(1, 3);
  dragTo(4, game->pinPoint(4), false);  // solved before any release
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(game->active());
  EXPECT_TRUE(game->endGear()->isRotating);
  EXPECT_EQ(game->gear(4)->attachedToPin, 4);
  // the gears no longer answer the pointer
  press(game->gear(0)->x(), game->gear(0)->y());
  moveTo(300, 600);
  EXPECT_EQ(game->gear(0)->attachedToPin, 0);
}

TEST_F(GearsGameTest, NeitherSideChainSolves) {
  onPin(0, 0);
  // The same type of gear turned with direction -1 on p1, but on this chain it turns with 1.
  onPin(1, 5);  // chain 2: big on p6
  EXPECT_TRUE(game->gear(1)->isRotating);
  EXPECT_EQ(game->gear(1)->direction, 1);
  onPin(2, 8);  // p9 belongs to no chain
  EXPECT_FALSE(game->gear(2)->isRotating);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace umbrakor::game::testing
