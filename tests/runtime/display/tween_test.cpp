// Tweens and timers on the stage's clock: values over time, easing, delays, taking properties
// from older tweens, groups, lapsing owners and callbacks that destroy their own clip.

#include <cmath>
#include <string>
#include <vector>

#include "runtime/display/DisplayFixture.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timer.h"
#include "runtime/display/tween/Tween.h"
#include "runtime/display/tween/TweenGroup.h"

namespace umbrakor::runtime::testing {
namespace {

// Time here is host.clock, in seconds, and tweens see it only when stage->step() runs. The step in
// the constructor takes clock 0 as the starting point, so a tween started in a test body counts
// from 0.
class TweenTest : public DisplayTest {
 protected:
  TweenTest() { stage->step(); }  // the loop's clock starts at 0
  std::shared_ptr<Sprite> target = std::make_shared<Sprite>();
  // Linear easing keeps the expected values plain fractions: 0.25 s into a one-second move from 0
  // to 100 gives 25. With no argument the completion callback is empty.
  TweenOptions linear(std::function<void()> done = {}) {
    TweenOptions o;
    o.ease = Ease::Linear;
    o.onComplete = std::move(done);
    return o;
  }
};

TEST_F(TweenTest, EasesStartAndEndWhereTheyShouldAndBendTheRightWay) {
  const std::vector<std::pair<Ease, bool>> kinds = {{Ease::QuadIn, true},   {Ease::SineIn, true},
                                                    {Ease::CircIn, true},   {Ease::QuadOut, false},
                                                    {Ease::SineOut, false}, {Ease::CircOut, false}};
  for (const auto& [kind, slowStart] : kinds) {
    EXPECT_NEAR(ease(kind, 0), 0, 1e-6);
    EXPECT_NEAR(ease(kind, 1), 1, 1e-6);
    // At a quarter of the time a slow start must lie below the straight line; t squared, for
    // instance, gives 0.0625. Comparing the result with slowStart checks both directions in one
    // line.
    EXPECT_EQ(ease(kind, 0.25F) < 0.25F, slowStart);
  }
  // These curves are slow at both ends, so they run below the straight line in the first half,
  // meet it at 0.5 and run above it afterwards.
  for (Ease kind : {Ease::QuadInOut, Ease::SineInOut, Ease::CircInOut}) {
    EXPECT_NEAR(ease(kind, 0.5F), 0.5F, 1e-6);
    EXPECT_LT(ease(kind, 0.25F), 0.25F);
    EXPECT_GT(ease(kind, 0.75F), 0.75F);
  }
  EXPECT_FLOAT_EQ(ease(Ease::Linear, 0.3F), 0.3F);
}

TEST_F(TweenTest, MovesByTimeAndCompletesOnce) {
  int done = 0;
  Tween::to(target, 1.0, {{TweenProperty::X, 100}}, linear([&] { ++done; }));
  host.clock = 0.25;
  stage->step();
  EXPECT_FLOAT_EQ(target->x(), 25);
  host.clock = 2;  // a long frame jumps to the end
  stage->step();
  EXPECT_FLOAT_EQ(target->x(), 100);
  // A step well past the end would show a callback that repeats or a finished tween still counted
  // as active.
  host.clock = 3;
  stage->step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, TweensStepInOrderOfCreationWhateverTheOrderTheyStarted) {
  std::vector<std::string> log;
  // A second target is needed, since two tweens of X on one sprite would take the property from
  // each other.
  auto other = std::make_shared<Sprite>();
  auto first =
      Tween::make(target, 0.5, {{TweenProperty::X, 1}}, linear([&] { log.push_back("first"); }));
  auto second =
      Tween::make(other, 0.5, {{TweenProperty::X, 1}}, linear([&] { log.push_back("second"); }));
  // make() only creates, so the two can be started in reverse. Both are over at clock 1 and
  // complete in the same step, where the log gives the order they were stepped in.
  second->start();
  first->start();
  host.clock = 1;
  stage->step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, TakesItsStartValueWhenTheDelayEnds) {
  auto o = linear();
  o.delay = 0.5;
  Tween::to(target, 1.0, {{TweenProperty::Alpha, 0}}, o);
  target->setAlpha(0.5F);  // changed during the delay
  // This step falls exactly at the end of the delay, when alpha is 0.5. At clock 1.0 the tween is
  // half done, so 0.5 towards 0 gives 0.25; a start value taken at the call would miss the change.
  host.clock = 0.5;
  stage->step();
  host.clock = 1.0;
  stage->step();
  EXPECT_FLOAT_EQ(target->alpha(), 0.25F);
}

TEST_F(TweenTest, ANewerTweenTakesThePropertyAndOneLeftWithNoneNeverCompletes) {
  bool oldDone = false, newDone = false, yDone = false;
  Tween::to(target, 1.0, {{TweenProperty::X, 100}}, linear([&] { oldDone = true; }));
  Tween::to(target, 1.0, {{TweenProperty::Y, 50}}, linear([&] { yDone = true; }));
  host.clock = 0.5;
  stage->step();
  // X stands at 50 here and the new tween carries it to -100 between 0.5 and 1.5. The old tween
  // had nothing but X, so it ends without its callback, even when clock 1.0 passes.
  Tween::to(target, 1.0, {{TweenProperty::X, -100}}, linear([&] { newDone = true; }));
  for (double t : {1.0, 1.5, 2.0}) {
    host.clock = t;
    stage->step();
  }
  EXPECT_FLOAT_EQ(target->x(), -100);
  EXPECT_FALSE(oldDone);
  EXPECT_TRUE(newDone);
  EXPECT_TRUE(yDone);  // another property of the same target is untouched
}

TEST_F(TweenTest, KillAndLapsingOwnersStopWithoutCompleting) {
  bool killed = false, lapsed = false;
  Tween::to(target, 1.0, {{TweenProperty::X, 100}}, linear([&] { killed = true; }));
  auto other = std::make_shared<Sprite>();
  {
    auto owner = std::make_shared<Sprite>();
    auto o = linear([&] { lapsed = true; });
    // The token ties the tween to an object that is neither its target nor kept by it. The owner
    // dies at the end of this block, before the first step.
    o.owner = owner->lifeToken();
    Tween::to(other, 1.0, {{TweenProperty::Y, 100}}, o);
  }
  // Only the tweens of target are killed; the one on other has to stop because its owner is gone.
  Tween::killTweensOf(*target);
  host.clock = 2;
  stage->step();
  // A second step catches a completion that comes one step late. Both values must still be 0, not
  // moved to their ends, although the clock is past the duration.
  stage->step();
  EXPECT_FALSE(killed);
  EXPECT_FALSE(lapsed);
  EXPECT_FLOAT_EQ(target->x(), 0);
  EXPECT_FLOAT_EQ(other->y(), 0);
}

TEST_F(TweenTest, GroupsTogetherInSequenceAndEmpty) {
  bool emptyDone = false;
  TweenGroup::create()->play([&] { emptyDone = true; });
  EXPECT_TRUE(emptyDone);  // inside the call that plays it

  std::vector<std::string> log;
  auto sequence = TweenGroup::create(TweenGroup::Order::Sequence);
  // The tweens come from make(), not to(), because the group decides when each one starts.
  sequence->add(Tween::make(target, 1.0, {{TweenProperty::X, 10}}, linear()));
  sequence->add(Tween::make(target, 1.0, {{TweenProperty::Y, 10}}, linear()));
  sequence->play([&] { log.push_back("done"); });
  host.clock = 1.0;
  stage->step();
  EXPECT_FLOAT_EQ(target->x(), 10);
  EXPECT_FLOAT_EQ(target->y(), 0);  // the second starts only after the first
  // The second tween began when the first ended at 1.0, so half its time has passed and Y is 5. It
  // ends at 2.0, and until then the group's own callback must wait.
  host.clock = 1.5;
  stage->step();
  EXPECT_FLOAT_EQ(target->y(), 5);
  EXPECT_TRUE(log.empty());
  host.clock = 2.5;
  stage->step();
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, AFrameRateOfZeroHoldsTweensStill) {
  Tween::to(target, 1.0, {{TweenProperty::X, 100}}, linear());
  stage->setFrameRate(0);
  host.clock = 5;
  EXPECT_LT(stage->step(), 0);  // nothing due but input: the loop may sleep
  EXPECT_FLOAT_EQ(target->x(), 0);
  stage->setFrameRate(10);
  host.clock = 5.5;
  stage->step();
  // Only the half second since clock 5 counts. If the time at frame rate 0 counted too, the
  // one-second tween would be over and X would be 100.
  EXPECT_FLOAT_EQ(target->x(), 50);
}

TEST_F(TweenTest, ATweenCallbackThatDestroysItsOwnClipIsSafe) {
  auto holder = std::make_shared<Sprite>();
  std::weak_ptr<Sprite> watch;
  {
    auto clip = std::make_shared<Sprite>();
    watch = clip;
    holder->addChild(clip);
    // The holder is captured by reference so that reset() drops the test's own pointer. The clip
    // is target and owner at once, and it goes while its tween is still completing.
    auto o = linear([&holder] {
      holder->removeChildren();
      holder.reset();
    });
    o.owner = clip->lifeToken();
    Tween::to(clip, 0.1, {{TweenProperty::Alpha, 0}}, o);
  }
  host.clock = 1;
  stage->step();
  // Another step makes sure nothing reaches for the clip after it is gone. The expired weak
  // pointer then shows that neither the tween nor its callback keeps the clip alive.
  stage->step();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, TimersFireOnceInOrderAndCanBeCancelledOrLapse) {
  std::vector<std::string> log;
  // The later timer is created first, so the expected log can only come from ordering by due time.
  // An empty token means the timer has no owner that could lapse.
  Timer::after(0.3, {}, [&] { log.push_back("late"); });
  Timer::after(0.1, {}, [&] { log.push_back("early"); });
  auto cancelled = Timer::after(0.2, {}, [&] { log.push_back("cancelled"); });
  {
    auto owner = std::make_shared<Sprite>();
    Timer::after(0.2, owner->lifeToken(), [&] { log.push_back("lapsed"); });
  }
  // This one is due between "early" and "late". Its exception must end up in errors and must not
  // keep "late" from firing.
  Timer::after(0.2, {}, [] { throw std::runtime_error("timer"); });
  cancelled.cancel();
  EXPECT_FALSE(cancelled.pending());
  host.clock = 1;
  stage->step();
  stage->step();
  EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"timer"}));
}

}  // namespace
}  // namespace umbrakor::runtime::testing
