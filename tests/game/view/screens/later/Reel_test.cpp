// The winch close-up by pointer: the crank goes on with its item, wobbles until the wagon is
// done, then turns, plays the drilling animation (or goes without it) and closes; leaving it
// mid-turn lets go of the timer, the animation and the blocked screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/interaction/IStateController.h"
#include "game/params/GameParams.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/later/LaterFixture.h"
#include "game/view/screens/screen_40/S40z01_Kolowrotek.h"

namespace umbrakor::game {
namespace {

class ReelTest : public testing::LaterFixture {
 protected:
  void show() {
    if (zoom) leave();
    zoom = std::dynamic_pointer_cast<S40z01_Kolowrotek>(make("GameScreen_40_z01"));
    ASSERT_TRUE(zoom);
    zoom->setModel(model);
    screens->layer->addChild(zoom);
    zoom->start();
    zoom->screenStarted();
  }
  void leave() {
    zoom->dispose();
    if (zoom->parent() != nullptr) zoom->parent()->removeChild(*zoom);
    zoom.reset();
  }
  void tapReel() {
    const auto p = where(*zoom->childAs<CoreTapButton>("kolowrotek_btn"));
    tap(p.x, p.y);
  }
  [[nodiscard]] std::shared_ptr<runtime::MovieClip> part(const std::string& name) const {
    return zoom->childAs<runtime::MovieClip>("kolowrotek")->childAs<runtime::MovieClip>(name);
  }
  [[nodiscard]] std::string lastComment() const {
    const auto names = commentNames();
    return names.empty() ? "" : names.back();
  }

  std::shared_ptr<S40z01_Kolowrotek> zoom;
};

TEST_F(ReelTest, CrankGoesOnWithItsItemAndWobblesUntilTheWagonIsDone) {
  startLater();
  show();
  EXPECT_FALSE(part("wajcha")->visible());
  tapReel();
  EXPECT_EQ(lastComment(), "global:brakuje");
  hold(StockMap::RUBINOWE_OKO);
  tapReel();
  EXPECT_EQ(lastComment(), "global:niePasuje");
  hold(StockMap::WAJCHA);
  tapReel();
  EXPECT_EQ(lastComment(), "wajcha_nakladam");
  EXPECT_TRUE(part("wajcha")->visible());
  EXPECT_EQ(part("wajcha")->currentFrameLabel(), "show");
  EXPECT_TRUE(model->states()->wasStockUsed(StockMap::WAJCHA));
  // The second tap shows that a wobble can be repeated and leaves nothing behind: the wheel stays
  // on frame 1 and the screen stays free.
  for (int k = 0; k < 2; ++k) {
    tapReel();
    EXPECT_EQ(lastComment(), "wajcha_brak_kola");
    EXPECT_EQ(part("wajcha")->currentFrameLabel(), "wobble");
    EXPECT_EQ(part("kolo")->currentFrame(), 1);
    EXPECT_FALSE(screens->blocked);
  }
  // A later visit shows the crank fitted at once.
  show();
  EXPECT_TRUE(zoom->crankFitted());
  EXPECT_TRUE(part("wajcha")->visible());
  leave();
}

class ReelTurnTest : public ReelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReelTurnTest, TurnPlaysTheAnimationOrGoesWithoutAndCloses) {
  const bool withAnimation = GetParam();
  startLater();
  hold(StockMap::WAJCHA);
  // Marks the crank as used and the wagon as finished directly in the model, so the first tap
  // after show() already turns it.
  model->states()->stockUsed(StockMap::WAJCHA);
  model->states()->pushScreenState("wagonik", Value(std::string("finished")), 38);
  show();
  ASSERT_TRUE(zoom->wagonFinished());
  // Taken away after startLater(), which sets it. With no loader the animation cannot be had,
  // which is the second case of this test.
  if (!withAnimation) GameParams::context = nullptr;
  tapReel();
  EXPECT_EQ(lastComment(), "wajcha_zakrecona");
  EXPECT_EQ(part("lina")->currentFrame(), 2);
  EXPECT_TRUE(screens->blocked);
  EXPECT_EQ(navigation->alphas, std::vector<double>{0});
  // The turn is still running at 0.9 seconds, so nothing is saved. By 1.7 seconds the state is
  // finished, the rope is back on frame 1 and the animation, if there is one, stands on the dummy.
  runFor(0.9);
  EXPECT_EQ(model->states()->getScreenState("animacja", 40), "");
  runFor(0.8);
  EXPECT_EQ(model->states()->getScreenState("animacja", 40), "finished");
  EXPECT_EQ(part("lina")->currentFrame(), 1);
  EXPECT_EQ(screens->dummy->numChildren(), withAnimation ? 1 : 0);
  EXPECT_FALSE(heardHide());
  runFor(2);
  EXPECT_TRUE(heardHide());
  EXPECT_FALSE(screens->blocked);
  EXPECT_EQ(screens->removals, withAnimation ? 1 : 0);
  // Going on without the animation still reports an error, so the list is empty only when the
  // animation was played.
  EXPECT_EQ(errors().empty(), withAnimation);
  leave();
  EXPECT_EQ(screens->dummy->numChildren(), 0);
  // The navigation was faded out once for the turn and brought back once.
  EXPECT_EQ(navigation->alphas, (std::vector<double>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnimation, ReelTurnTest, ::testing::Bool());

TEST_F(ReelTest, LeavingMidTurnLetsGo) {
  startLater();
  hold(StockMap::WAJCHA);
  model->states()->stockUsed(StockMap::WAJCHA);
  model->states()->pushScreenState("wagonik", Value(std::string("finished")), 38);
  // Leaves at two stages: at 0.5 seconds the turn is still running, at 1.7 the animation is
  // already on the dummy. The 3 seconds that follow are longer than the close-up would have needed
  // to close, so a timer left running would show up as a hide event.
  for (const double after : {0.5, 1.7}) {
    show();
    tapReel();
    runFor(after);
    leave();
    runFor(3);
    EXPECT_FALSE(heardHide()) << after;
    EXPECT_EQ(screens->dummy->numChildren(), 0) << after;
  }
}

}  // namespace
}  // namespace umbrakor::game
