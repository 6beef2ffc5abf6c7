// The ring mechanism by pointer: the eyes go in, the rings turn and snap, the lit button makes
// the choice and its animation plays before the close-up closes; a wrong press or a damaged
// saved state changes nothing, and a close-up left mid-choice lets go of everything.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/interaction/IStateController.h"
#include "game/params/AchievementMap.h"
#include "game/params/GameParams.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/ClickAndHold.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/later/LaterFixture.h"
#include "game/view/screens/screen_27/RingSnap.h"
#include "game/view/screens/screen_27/S27z01_Mechanizm.h"

namespace umbrakor::game {
namespace {

// Tests the snapping of ring angles as plain functions, then plays the ring close-up by pointer. A
// ring test starts the model, calls show(), sets the three eyes, turns the rings and presses a
// button. The marks lie at 270 and 90 degrees: all rings at 270 give position 1 and light the good
// button, all at 90 give 0 and light the other. The choice is kept as a condition value, while the
// state of screen 27 goes from three socket digits to finished. Removing the mechanism from its
// parent is how these tests leave it.
TEST(RingSnap, DropsSnapOnlyWithinReachOfAMark) {
  struct Case {
    double rotation;
    int pos;
    double correction;
  };
  // The reach is just under 20 degrees on either side: 289 is 19 past 270 and snaps back by 19,
  // while 250 is 20 short and stays. Angles are wrapped first, so -90 counts as 270 and 450 as 90,
  // and 470 becomes 110, again 20 off.
  for (const auto& c : std::vector<Case>{{260, 1, 10},
                                         {-90, 1, 0},
                                         {289, 1, -19},
                                         {250, -1, 0},
                                         {90, 0, 0},
                                         {450, 0, 0},
                                         {470, -1, 0},
                                         {109.5, 0, -19.5},
                                         {0, -1, 0}}) {
    const auto drop = RingSnap::drop(c.rotation);
    EXPECT_EQ(drop.pos, c.pos) << c.rotation;
    EXPECT_DOUBLE_EQ(drop.correction, c.correction) << c.rotation;
  }
  // The rings must all lie on the same mark. A mixed set, or one ring with no position yet, gives
  // -1.
  EXPECT_EQ(RingSnap::position({1, 1, 1}), 1);
  EXPECT_EQ(RingSnap::position({0, 0, 0}), 0);
  EXPECT_EQ(RingSnap::position({1, 1, 0}), -1);
  EXPECT_EQ(RingSnap::position({std::nullopt, 1, 1}), -1);
  // The direction from the pointer to the ring: a pointer left of the ring looks along +x.
  EXPECT_DOUBLE_EQ(RingSnap::pointerAngle(10, 0, 0, 0), 0);
  // A pointer 10 below the ring looks straight up, which is -90 degrees and comes back wrapped as
  // 270.
  EXPECT_DOUBLE_EQ(RingSnap::pointerAngle(0, 0, 0, 10), 270);
}

class RingsTest : public testing::LaterFixture {
 protected:
  void show() {
    mechanism = std::dynamic_pointer_cast<S27z01_Mechanizm>(make("mechanism", "mechanism"));
    ASSERT_TRUE(mechanism);
    screens->layer->addChild(mechanism);
  }
  std::shared_ptr<CoreTapButton> ring(int k) const {
    return mechanism->childAs<CoreTapButton>("okrag_" + std::to_string(k));
  }
  // The sockets are children of ring 3, so a tap on one also lies on that ring. The choice test
  // checks that the ring does not answer such a tap.
  std::shared_ptr<CoreTapButton> eye(int k) const {
    return ring(3)->childAs<CoreTapButton>("oko_" + std::to_string(k));
  }
  std::shared_ptr<ClickAndHold> button(bool good) const {
    return mechanism->childAs<ClickAndHold>(good ? "dobry_btn" : "zly_btn");
  }
  void tapOn(const runtime::DisplayObject& object) {
    const auto p = where(object);
    tap(p.x, p.y);
  }
  void pressOn(const runtime::DisplayObject& object) {
    const auto p = where(object);
    press(p.x, p.y);
    release(p.x, p.y);
  }
  // Three eyes are given and selected once, so the selection has to last through all three taps.
  void setEyes() {
    hold(StockMap::RUBINOWE_OKO, 3);
    for (int k = 1; k <= 3; ++k) tapOn(*eye(k));
    runFor(0.5);
  }
  // Grabs ring k where no smaller ring lies over it and turns it to `rotation` before letting go.
  void turnTo(int k, double rotation) {
    const double radius = k == 1 ? 130 : (k == 2 ? 65 : 15);
    const auto centre = where(*mechanism, {ring(k)->x(), ring(k)->y()});
    // The point lies opposite the given angle because the mechanism measures from the pointer to
    // the ring. At 0 degrees it is left of the centre, which pointerAngle() reads as 0.
    const auto at = [&](double degrees) {
      const double r = degrees * std::numbers::pi / 180;
      return runtime::Point{static_cast<float>(centre.x - radius * std::cos(r)),
                            static_cast<float>(centre.y - radius * std::sin(r))};
    };
    const double start = 30;
    // The turn is relative to where the ring stands now, so where the pointer grabs does not
    // matter. A ring at 0 sent to 278 moves by 278 degrees in four steps of 69.5.
    const double delta = RingSnap::normalized(rotation - RingSnap::normalized(ring(k)->rotation()));
    auto p = at(start);
    press(p.x, p.y);
    for (double step = 1; step <= 4; ++step) {
      p = at(start + delta * step / 4);
      moveTo(p.x, p.y);
    }
    release(p.x, p.y);
    // The snap takes time after the release, so the angle is final only after this wait.
    runFor(0.5);
  }
  [[nodiscard]] bool said(const std::string& name) const {
    const auto names = commentNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  std::shared_ptr<S27z01_Mechanizm> mechanism;
};

// One ending: the button pressed, the mark in degrees that all rings must reach, the condition
// value kept and the achievement earned.
struct Choice {
  bool good;
  double mark;
  const char* value;
  const char* achievement;
};

class RingsChoiceTest : public RingsTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(RingsChoiceTest, ChoiceIsKeptAndShownBeforeTheCloseUpCloses) {
  const auto choice = GetParam();
  startLater();
  show();
  setEyes();
  auto* states = model->states();
  EXPECT_EQ(mechanism->state(), "111");
  EXPECT_EQ(states->getScreenState("state", 27), "111");
  EXPECT_TRUE(said("kregi_aktywne"));
  EXPECT_FALSE(said("kregi_nieaktywne")) << "a tap on a socket reached its ring";
  EXPECT_EQ(states->getStockState(StockMap::RUBINOWE_OKO), 0);

  // Dropped a few degrees off the mark, each ring snaps onto it.
  for (int k = 1; k <= 3; ++k) turnTo(k, choice.mark + 8);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(RingSnap::normalized(ring(k)->rotation()), choice.mark, 0.01) << k;
  }
  EXPECT_EQ(mechanism->position(), choice.good ? 1 : 0);
  // Frame 2 is the lit button and frame 1 the dark one, so exactly the button that fits the rings
  // is lit.
  EXPECT_EQ(button(choice.good)->currentFrame(), 2);
  EXPECT_EQ(button(!choice.good)->currentFrame(), 1);

  pressOn(*button(choice.good));
  // The choice and the finished state are kept at the press itself, before any time has run, so
  // they do not depend on the animation.
  EXPECT_EQ(states->getConditionValue(S27z01_Mechanizm::CHOICE), choice.value);
  EXPECT_EQ(states->getScreenState("state", 27), "finished");
  EXPECT_EQ(navigation->alphas, std::vector<double>{0});
  // After 0.7 seconds the animation is showing and the close-up is still open; the next 3 seconds
  // let it play out and close.
  runFor(0.7);
  EXPECT_EQ(mechanism->blackoutMode(), "show");
  EXPECT_FALSE(ring(1)->visible()) << "the animation stands in front of the rings";
  EXPECT_FALSE(heardHide());
  runFor(3);
  EXPECT_TRUE(said("wybor_dokonany"));
  EXPECT_TRUE(heardHide());
  EXPECT_TRUE(ring(1)->visible());
  EXPECT_EQ(navigation->alphas, (std::vector<double>{0, 1}));
  EXPECT_TRUE(states->wasAchievementSaved(choice.achievement));
  EXPECT_TRUE(errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothChoices, RingsChoiceTest,
    ::testing::Values(Choice{true, 270, "1", AchievementMap::ACH_06_HELPING_HAND},
                      Choice{false, 90, "0", AchievementMap::ACH_05_SPIDER_FOOD}));

TEST_F(RingsTest, NothingTurnsOrChoosesBeforeItsTime) {
  startLater();
  show();
  // Each refusal has its own comment: turning a ring without eyes, tapping a socket with nothing
  // held, using the wrong item, pressing a dark button. None of them may change the state, which
  // is still empty below.
  tapOn(*ring(1));
  EXPECT_TRUE(said("kregi_nieaktywne"));
  tapOn(*eye(1));
  EXPECT_TRUE(said("global:brakuje"));
  hold(StockMap::WAJCHA);
  tapOn(*eye(1));
  EXPECT_TRUE(said("global:niePasuje"));
  pressOn(*button(true));
  EXPECT_TRUE(said("przyciski_nieaktywne"));
  EXPECT_EQ(mechanism->state(), "");

  // Two rings at one mark and one at the other light nothing.
  setEyes();
  turnTo(1, 270);
  turnTo(2, 270);
  turnTo(3, 90);
  EXPECT_EQ(mechanism->position(), -1);
  EXPECT_EQ(button(true)->currentFrame(), 1);
  // The same comment was already made above, and said() searches the whole list, so the list is
  // emptied before the second press.
  dialogs->comments.clear();
  pressOn(*button(true));
  EXPECT_TRUE(said("przyciski_nieaktywne"));
  EXPECT_EQ(model->states()->getConditionValue(S27z01_Mechanizm::CHOICE), std::nullopt);
}

TEST_F(RingsTest, SavedStateSetsTheSocketsAndADamagedOneCountsAsUntouched) {
  struct Case {
    std::string stored;
    std::string state;
    int secondEyeFrame;
  };
  startLater();
  // Three digits say which sockets are filled, so 010 shows the second eye alone. A wrong
  // character or a fourth digit drops the whole text, while finished is kept as a state but leaves
  // the second socket on frame 1.
  for (const auto& c : std::vector<Case>{{"111", "111", 2},
                                         {"010", "010", 2},
                                         {"1x1", "", 1},
                                         {"1111", "", 1},
                                         {"finished", "finished", 1}}) {
    model->states()->pushScreenState("state", Value(c.stored), 27);
    show();
    EXPECT_EQ(mechanism->state(), c.state) << c.stored;
    EXPECT_EQ(eye(2)->currentFrame(), c.secondEyeFrame) << c.stored;
    // The ring answers plain clicks until all three eyes are in; with 111 that is switched off.
    EXPECT_EQ(ring(1)->interactOnClick(), c.state != "111") << c.stored;
    // Taken off the layer so that the next show() reads the next stored text into a new mechanism.
    mechanism->parent()->removeChild(*mechanism);
  }
}

TEST_F(RingsTest, MissingAnimationIsPassedOverAndTheChoiceStands) {
  startLater();
  show();
  setEyes();
  for (int k = 1; k <= 3; ++k) turnTo(k, 90);
  // Removed after the rings are set and just before the press, so only the animation of the choice
  // is affected. The choice, the achievement and the closing must still come, along with a
  // reported error.
  GameParams::context = nullptr;
  pressOn(*button(false));
  runFor(3);
  EXPECT_EQ(model->states()->getConditionValue(S27z01_Mechanizm::CHOICE), "0");
  EXPECT_TRUE(heardHide());
  EXPECT_TRUE(model->states()->wasAchievementSaved(AchievementMap::ACH_05_SPIDER_FOOD));
  EXPECT_FALSE(errors().empty());
}

TEST_F(RingsTest, LeavingMidChoiceOrMidTurnLetsGo) {
  startLater();
  show();
  setEyes();
  const auto grab = where(*mechanism, {ring(1)->x() + 130, ring(1)->y()});
  press(grab.x, grab.y);
  // Removed while the pointer still holds ring 1. The move and the release that follow reach a
  // mechanism that is off the stage and must do no harm.
  mechanism->parent()->removeChild(*mechanism);
  moveTo(grab.x, grab.y + 40);
  release(grab.x, grab.y + 40);
  runFor(0.5);

  // Back in, with the eyes kept in the save.
  show();
  for (int k = 1; k <= 3; ++k) turnTo(k, 270);
  pressOn(*button(true));
  // By now the animation is showing, as in the choice test, so leaving here cuts it short. The 3
  // seconds after it would have been enough to close the screen.
  runFor(0.7);
  mechanism->parent()->removeChild(*mechanism);
  runFor(3);
  EXPECT_FALSE(heardHide());
}

}  // namespace
}  // namespace umbrakor::game
