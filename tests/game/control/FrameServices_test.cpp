/*
 * Exercises two per-frame singletons on a headless stage: one calls its listeners on every frame
 * until they are removed, the other runs queued calls once, on the next frame. Tests write to a
 * shared log, and its order is what they compare. Most send the two frame notifications by hand,
 * so no clock is involved; the last one steps the stage for real. Listeners are registered by bare
 * pointer and live on the test's stack, so each test removes its own before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/control/FrameController.h"
#include "game/control/FrameTicker.h"
#include "platform/HeadlessHost.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

class FrameServices : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<runtime::Stage>(host);
    FrameTicker::getInstance().setStage(stage.get());
    FrameController::getInstance().init(stage.get());
  }
  // Both singletons were handed a bare pointer to the stage, so they are destroyed while it still
  // exists, and the next test starts with new ones.
  void TearDown() override {
    FrameTicker::destroyForTests();
    FrameController::destroyForTests();
  }
  /// The two notifications of one frame, in the runtime's order.
  void frame() {
    runtime::Event enter(runtime::Event::ENTER_FRAME);
    stage->dispatchEvent(enter);
    runtime::Event constructed(runtime::Event::FRAME_CONSTRUCTED);
    stage->dispatchEvent(constructed);
  }

  // Declared first, so it is set up before the host and the stage and outlives them both.
  runtime::RuntimeScope scope;
  platform::HeadlessHost host{platform::HeadlessOptions{}};
  std::shared_ptr<runtime::Stage> stage;
  std::vector<std::string> calls;
};

// Writes its name before running the hook, so a listener whose hook throws or changes the list
// still appears in the log.
struct Updatable : IFrameUpdatable {
  Updatable(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(&log) {}
  void frameUpdate() override {
    calls->push_back(name);
    if (onUpdate) onUpdate();
  }
  std::string name;
  std::vector<std::string>* calls;
  std::function<void()> onUpdate;
};

TEST_F(FrameServices, ListenersRunLastFirstAndARemovalEndsThePass) {
  auto& ticker = FrameTicker::getInstance();
  Updatable l1("L1", calls), l2("L2", calls), l3("L3", calls), l4("L4", calls);
  ticker.addListener(&l1);
  ticker.addListener(&l2);
  ticker.addListener(&l3);
  // Adding the same listener again has no effect: the count stays at 3 and L3 is called once.
  ticker.addListener(&l3);
  EXPECT_EQ(ticker.listenerCount(), 3);
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"L3", "L2", "L1"}));

  calls.clear();
  // Changing the list during a pass ends that pass, so L1, next in line, is skipped for this
  // frame. The list is then L1, L3, L4, and the following frame walks it from the back.
  l2.onUpdate = [&] {
    ticker.removeListener(&l2);
    ticker.addListener(&l4);
  };
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"L3", "L2"})) << "L1 waits for the next frame";
  calls.clear();
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"L4", "L3", "L1"}));

  ticker.removeListener(&l2);  // not there: nothing changes
  // Removing the last listener unhooks the ticker from the stage, and the next one added hooks it
  // again.
  for (auto* l : {&l1, &l3, &l4}) ticker.removeListener(l);
  EXPECT_FALSE(ticker.hooked());
  ticker.addListener(&l1);
  EXPECT_TRUE(ticker.hooked());
  calls.clear();
  frame();
  EXPECT_EQ(calls, std::vector<std::string>{"L1"});
  ticker.removeListener(&l1);

  runtime::Stage other(host);
  // The ticker is unhooked here, so the next listener makes it choose a stage anew. frame()
  // notifies only the first stage, so the call to L1 shows that one was kept.
  ticker.setStage(&other);  // ignored: the first root stays
  ticker.addListener(&l1);
  calls.clear();
  frame();
  EXPECT_EQ(calls, std::vector<std::string>{"L1"});
  ticker.removeListener(&l1);
}

TEST_F(FrameServices, QueuedCallsRunNextFrameInOrderWithTheirArguments) {
  auto& next = FrameController::getInstance();
  next.addNextFrameFunction(
      [&](const std::string& a, int b) { calls.push_back(a + std::to_string(b)); },
      std::string("f"), 1);
  // A call queued while the queue is being run waits for the following frame, so f3 is missing
  // after the first frame.
  next.addNextFrameFunction([&] {
    calls.emplace_back("f2");
    next.addNextFrameFunction([&] { calls.emplace_back("f3"); });
  });
  EXPECT_TRUE(calls.empty());
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"f1", "f2"}));
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"f1", "f2", "f3"}));
  {
    // The owner is gone before the frame comes, so its call is discarded without running, and it
    // does not stay behind in the queue either.
    runtime::LifetimeOwner owner;
    next.addNextFrameFunctionFor(owner.lifeToken(), [&] { calls.emplace_back("lapsed"); });
  }
  frame();
  EXPECT_EQ(calls.size(), 3U);
  EXPECT_EQ(next.pending(), 0U);
}

TEST_F(FrameServices, AFailingCallEndsOnlyItselfAndIsReported) {
  int reported = 0;
  runtime::setUncaughtErrorHandler([&](std::exception_ptr) { ++reported; });
  Updatable bad("bad", calls), good("good", calls);
  bad.onUpdate = [] { throw std::runtime_error("broken"); };
  FrameTicker::getInstance().addListener(&good);
  // Added last, so it runs first; "good" in the log then shows that the pass goes on after the
  // exception. The two reports are one from the listener and one from the queued call.
  FrameTicker::getInstance().addListener(&bad);
  auto& next = FrameController::getInstance();
  next.addNextFrameFunction([] { throw std::runtime_error("broken"); });
  next.addNextFrameFunction([&] { calls.emplace_back("after"); });
  frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"bad", "good", "after"}));
  EXPECT_EQ(reported, 2);
  FrameTicker::getInstance().removeListener(&good);
  FrameTicker::getInstance().removeListener(&bad);
}

TEST_F(FrameServices, ThePerFrameListenersRunBeforeTheQueuedCallsInARealFrame) {
  Updatable l1("tick", calls);
  FrameTicker::getInstance().addListener(&l1);
  FrameController::getInstance().addNextFrameFunction([&] { calls.emplace_back("next"); });
  // One step need not yield a frame, so up to three are tried, each after a thirtieth of a second,
  // stopping once both entries are there. Had the queued call slipped to a later frame, the second
  // entry would be another "tick".
  for (int i = 0; i < 3 && calls.size() < 2; ++i) {
    host.wait(1.0 / 30);
    stage->step();
  }
  ASSERT_GE(calls.size(), 2U);
  EXPECT_EQ(calls[0], "tick");
  EXPECT_EQ(calls[1], "next");
  FrameTicker::getInstance().removeListener(&l1);
}

}  // namespace
}  // namespace umbrakor::game
