// The frame loop and the tree: the order of a frame's work, drawing only on change, sleeping at
// frame rate 0, arrival and removal events, bounds, coordinates and starting over.

#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayFixture.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Timer.h"
#include "runtime/display/events/KeyboardEvent.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::runtime::testing {
namespace {

using StageTest = DisplayTest;

TEST_F(StageTest, AFrameAdvancesClipsThenTweensAndListenersThenScriptsThenDraws) {
  std::vector<std::string> log;
  auto s = symbol("two", 2);
  // Only frame 2 has a script, so its entry can come only from a clip that has moved on from frame
  // 1.
  s->scripts[2] = {action(FrameAction::Verb::Call, "note")};
  class Noting : public MovieClip {
   public:
    Noting(const ClipInit& init, std::vector<std::string>& log) : MovieClip(init) {
      // Capturing the reference parameter by reference binds to the test's own vector, so the hook
      // stays valid after the constructor has returned.
      addHook("note", [&log, this](const std::string&) {
        log.push_back("script@" + std::to_string(currentFrame()));
      });
    }
  };
  stage->step();  // the first frame comes at once
  // Created after the first step, so the clip still stands on frame 1 when the measured frame
  // begins.
  auto clip = std::make_shared<Noting>(ClipInit{s, movie({s})}, log);
  stage->addChild(clip);
  auto o = TweenOptions{};
  o.onComplete = [&] { log.push_back("tween@" + std::to_string(clip->currentFrame())); };
  // Short enough to finish within the one frame below; otherwise its entry would be missing from
  // the log.
  Tween::to(clip, 0.05, {{TweenProperty::X, 5}}, o);
  clip->addEventListener(Event::ENTER_FRAME, {}, [&](Event&) { log.push_back("enterFrame"); });
  stage->addEventListener(Event::FRAME_CONSTRUCTED, {},
                          [&](Event&) { log.push_back("constructed"); });
  const int drawn = host.renderer_.presented;
  frame();
  // "tween@2" rather than "tween@1" shows that the clip advanced before the tween completed, and
  // "script@2" coming last shows that the script waited for both events.
  EXPECT_EQ(log, (std::vector<std::string>{"tween@2", "enterFrame", "constructed", "script@2"}));
  EXPECT_EQ(host.renderer_.presented, drawn + 1);
}

TEST_F(StageTest, AFrameWhereNothingVisibleChangedIsNotDrawn) {
  auto shape = std::make_shared<Shape>();
  shape->addRect({0, 0, 10, 10}, 0xffffff);
  stage->addChild(shape);
  frame();
  // Counts are compared against this base, taken once the new shape has been drawn, so that only
  // later presents are measured.
  const int drawn = host.renderer_.presented;
  EXPECT_EQ(host.renderer_.last.quads.size(), 1U);
  frame();
  frame();
  EXPECT_EQ(host.renderer_.presented, drawn);
  auto offDisplay = std::make_shared<Shape>();
  offDisplay->setX(4);  // not on the display: nothing to draw
  frame();
  EXPECT_EQ(host.renderer_.presented, drawn);
  shape->setX(3);
  frame();
  EXPECT_EQ(host.renderer_.presented, drawn + 1);
}

TEST_F(StageTest, AtFrameRateZeroTheLoopSleepsUntilInputOrATimer) {
  stage->setFrameRate(0);
  stage->step();
  // The result of step() is the time to wait in seconds: negative when nothing is due, 0 to go on
  // at once.
  EXPECT_LT(stage->step(), 0);
  Timer::after(2.0, {}, [] {});
  EXPECT_NEAR(stage->step(), 2.0, 1e-9);
  int pending = 1;
  int polled = 0;
  // The first function is the work of each poll, the second tells whether any is outstanding.
  // While it says yes, step() returns 0 although the frame rate is 0 and the timer is 2 seconds
  // away.
  stage->addPoll(
      {}, [&] { ++polled; }, [&] { return pending > 0; });
  EXPECT_EQ(stage->step(), 0);  // a load in flight keeps the loop awake
  EXPECT_EQ(polled, 1);
  pending = 0;
  // At 10 frames a second the next frame is due in 0.1 seconds, sooner than the 2 second timer
  // still pending, and the earlier of the two decides the wait.
  stage->setFrameRate(10);
  EXPECT_NEAR(stage->step(), 0.1, 1e-9);
  // run() waits for what step() says and ends when the host is asked to quit.
  stage->setFrameRate(0);
  // Quitting arrives as input from a timer, so run() has to wait for that timer first. It is due
  // before the 2 second one, which makes the first recorded wait 0.5.
  Timer::after(0.5, {}, [this] { host.input.emplace_back(QuitInput{}); });
  host.waits.clear();
  stage->run();
  EXPECT_TRUE(host.quit);
  ASSERT_FALSE(host.waits.empty());
  EXPECT_NEAR(host.waits.front(), 0.5, 1e-9);
}

TEST_F(StageTest, KeysGoToTheStageAndCallLaterRunsAtTheFramesEnd) {
  std::vector<std::string> log;
  stage->addEventListener(KeyboardEvent::KEY_DOWN, {}, [&](Event& e) {
    if (dynamic_cast<KeyboardEvent&>(e).keyCode() == KeyCode::Back) log.push_back("back");
    // Queued while input is handled, before the frame's ENTER_FRAME, and still runs after it, as
    // the expected order "back", "frame", "later" shows.
    stage->callLater({}, [&] { log.push_back("later"); });
  });
  stage->addEventListener(Event::ENTER_FRAME, {}, [&](Event&) { log.push_back("frame"); });
  {
    auto owner = std::make_shared<Sprite>();
    // The owner is gone at the closing brace, so the queued call lapses and "lapsed" must not
    // appear.
    stage->callLater(owner->lifeToken(), [&] { log.push_back("lapsed"); });
  }
  host.input.emplace_back(KeyInput{KeyCode::Back, true});
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"back", "frame", "later"}));
}

TEST_F(StageTest, ArrivalAndRemovalGoParentFirstPassingOverThoseRemovedMeanwhile) {
  std::vector<std::string> log;
  auto parent = std::make_shared<Sprite>();
  parent->setName("parent");
  std::vector<std::shared_ptr<Sprite>> kids;
  for (const char* n : {"a", "b", "c"}) {
    auto k = std::make_shared<Sprite>();
    k->setName(n);
    parent->addChild(k);
    kids.push_back(k);
  }
  for (const auto& o : {std::static_pointer_cast<Sprite>(parent), kids[0], kids[1], kids[2]}) {
    for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
      // The listener holds a raw pointer: a shared one would make the sprite own itself through
      // its own listener and never be freed.
      o->addEventListener(type, {}, [&log, raw = o.get()](Event& e) {
        log.push_back(e.type() + ":" + raw->name());
      });
    }
  }
  // Added after the logging listener, so "a" is logged before "b" is taken out. That leaves b with
  // a removal but no arrival, and c must still get its turn although the list of children changed
  // meanwhile.
  kids[0]->addEventListener(Event::ADDED_TO_STAGE, {},
                            [&](Event&) { parent->removeChild(*kids[1]); });
  stage->addChild(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"addedToStage:parent", "addedToStage:a",
                                           "removedFromStage:b", "addedToStage:c"}));
  log.clear();
  stage->removeChild(*parent);
  EXPECT_EQ(log, (std::vector<std::string>{"removedFromStage:parent", "removedFromStage:a",
                                           "removedFromStage:c"}));
}

TEST_F(StageTest, BoundsAreTransformedIncludeHiddenChildrenAndSettingOneScales) {
  auto holder = std::make_shared<Sprite>();
  holder->addChild(std::make_shared<Bitmap>(ImagePtr{}, 100, 50));
  auto hidden = holder->addChild(std::make_shared<Bitmap>(ImagePtr{}, 10, 10));
  // The hidden bitmap reaches from 190 to 200 and sets the width of 200, although it is not shown.
  hidden->setX(190);
  hidden->setVisible(false);
  EXPECT_FLOAT_EQ(holder->width(), 200);
  // Setting a width works through the scale, 100 / 200 = 0.5, and leaves the height alone.
  holder->setWidth(100);
  EXPECT_FLOAT_EQ(holder->scaleX(), 0.5F);
  EXPECT_FLOAT_EQ(holder->height(), 50);
  // The box is now 100 by 50, and a quarter turn swaps its sides, so the width becomes 50.
  holder->setRotation(90);
  EXPECT_NEAR(holder->width(), 50, 1e-3);
  holder->setX(10);
  // Scaling takes (20, 0) to (10, 0), the quarter turn to (0, 10), and the shift by 10 to (10,
  // 10). globalToLocal has to undo these steps in reverse.
  const Point p = holder->localToGlobal({20, 0});
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 10, 1e-4);
  const Point back = holder->globalToLocal(p);
  EXPECT_NEAR(back.x, 20, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(StageTest, HitTestPointByBoundsOrByWhatIsDrawn) {
  auto shape = std::make_shared<Shape>();
  ShapeData triangle;
  // The slanted edge runs from (100, 0) to (0, 100), so a local point is filled while x + y stays
  // below 100. With the shape at x 50, (140, 90) is local (90, 90), a sum of 180, and (60, 10) is
  // local (10, 10), a sum of 20.
  triangle.path = {{'M', {0, 0}}, {'L', {100, 0}}, {'L', {0, 100}}, {'Z', {}}};
  shape->addFill(triangle);
  shape->setX(50);
  stage->addChild(shape);
  EXPECT_TRUE(shape->hitTestPoint(60, 10, true));
  EXPECT_TRUE(shape->hitTestPoint(140, 90, false));  // inside the bounds
  EXPECT_FALSE(shape->hitTestPoint(140, 90, true));  // but off the fill
  EXPECT_FALSE(shape->hitTestPoint(40, 10, false));
}

TEST_F(StageTest, TheTreeLetsGoOfARemovedObjectAtTheFramesEnd) {
  std::weak_ptr<DisplayObject> watch;
  {
    // The block ends this local pointer too. If the object is still there after it, only the
    // runtime can be holding it, which is what the two checks around frame() rely on.
    auto child = stage->addChild(std::make_shared<Sprite>());
    watch = child;
    stage->removeChild(*child);
  }
  EXPECT_FALSE(watch.expired());
  frame();
  EXPECT_TRUE(watch.expired());
}

TEST_F(StageTest, AScopeCanBeEndedAndStartedAgainInOneProcess) {
  std::vector<std::string> names;
  // Two rounds, so that anything the first leaves behind shows in the second: a generated name
  // that counts on, or an activeCount of 2. Stage, scope and host end in the reverse of their
  // order here, so the stage goes while its host still exists.
  for (int round = 0; round < 2; ++round) {
    FakeHost otherHost;
    // Nested in the fixture's own scope. When it ends, the outer stage is current again and the
    // class registered inside is no longer known.
    RuntimeScope inner;
    ClassRegistry::add<MovieClip>("Plain");
    EXPECT_TRUE(ClassRegistry::has("Plain"));
    auto s = std::make_shared<Stage>(otherHost);
    EXPECT_EQ(Stage::current(), s.get());
    auto sprite = std::make_shared<Sprite>();
    names.push_back(sprite->name());
    Tween::to(sprite, 1, {{TweenProperty::X, 1}});
    Timer::after(1, {}, [] {});
    EXPECT_EQ(Tween::activeCount(), 1);
  }
  EXPECT_EQ(names[0], names[1]);  // counters start again
  EXPECT_EQ(Stage::current(), stage.get());
  EXPECT_FALSE(ClassRegistry::has("Plain"));
}

}  // namespace
}  // namespace umbrakor::runtime::testing
