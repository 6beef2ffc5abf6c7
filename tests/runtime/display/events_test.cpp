// Listener identity, order by phase and priority, the two ways of stopping, lapsing with the
// owner, and dispatch that survives its receivers being removed or destroyed.

#include <string>
#include <vector>

#include "runtime/display/DisplayFixture.h"
#include "runtime/display/Sprite.h"

namespace umbrakor::runtime::testing {
namespace {

// Serves as event target and as listener owner at once. onEvent writes the phase as a number,
// which the expectations in these tests read as 1 for capture, 2 for at target and 3 for bubbling,
// so a log line tells both who heard the event and when.
class Recorder : public Sprite {
 public:
  void onEvent(Event& e) {
    log.push_back(name() + ":" + std::to_string(static_cast<int>(e.eventPhase())));
  }
  void onOther(Event& /*e*/) { log.push_back(name() + ":other"); }
  std::vector<std::string> log;
};

using EventsTest = DisplayTest;

TEST_F(EventsTest, CaptureTargetBubbleInOrderWithPriorities) {
  auto root = std::make_shared<Sprite>();
  auto middle = std::make_shared<Sprite>();
  auto leaf = std::make_shared<Sprite>();
  root->addChild(middle);
  middle->addChild(leaf);
  std::vector<std::string> log;
  // The handler keeps its own copy of tag, because the reference would dangle once listen returns.
  // log is shared by reference, so the handlers of all three sprites append to one sequence.
  auto listen = [&](Sprite& s, const std::string& tag, bool capture, int priority) {
    s.addEventListener(
        "ping", {},
        [&log, tag](Event& e) {
          log.push_back(tag + std::to_string(static_cast<int>(e.eventPhase())));
        },
        capture, priority);
  };
  // The low priority is registered before the high one, and middle's capture before root's.
  // Matching the expected log therefore takes sorting by priority and by place in the tree; plain
  // registration order would fail.
  listen(*leaf, "leaf-low", false, 0);
  listen(*leaf, "leaf-high", false, 5);
  listen(*middle, "mid-capture", true, 0);
  listen(*root, "root-capture", true, 0);
  listen(*middle, "mid-bubble", false, 0);
  listen(*root, "root-bubble", false, 0);
  Event bubbling("ping", true);
  leaf->dispatchEvent(bubbling);
  EXPECT_EQ(log, (std::vector<std::string>{"root-capture1", "mid-capture1", "leaf-high2",
                                           "leaf-low2", "mid-bubble3", "root-bubble3"}));
  log.clear();
  // Without bubbling the two phase 3 entries disappear, while the capture listeners of the
  // ancestors still run.
  Event flat("ping", false);
  leaf->dispatchEvent(flat);
  EXPECT_EQ(log,
            (std::vector<std::string>{"root-capture1", "mid-capture1", "leaf-high2", "leaf-low2"}));
}

TEST_F(EventsTest, MemberListenerAddedTwiceIsKeptOnceAndRemovedWithoutHandle) {
  auto target = std::make_shared<Sprite>();
  auto owner = std::make_shared<Recorder>();
  owner->setName("r");
  // Owner and member function together identify the listener. The repeated call adds nothing, so
  // one dispatch logs "r:2" once, while onOther has the same owner but counts as a listener of its
  // own.
  target->addEventListener("ping", owner.get(), &Recorder::onEvent);
  target->addEventListener("ping", owner.get(), &Recorder::onEvent);
  target->addEventListener("ping", owner.get(), &Recorder::onOther);
  Event e("ping");
  target->dispatchEvent(e);
  EXPECT_EQ(owner->log, (std::vector<std::string>{"r:2", "r:other"}));
  target->removeEventListener("ping", owner.get(), &Recorder::onEvent);
  owner->log.clear();
  target->dispatchEvent(e);
  EXPECT_EQ(owner->log, (std::vector<std::string>{"r:other"}));
}

TEST_F(EventsTest, StopPropagationFinishesTheCurrentObjectStopImmediateDoesNot) {
  for (bool immediate : {false, true}) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    std::vector<std::string> log;
    child->addEventListener("ping", {}, [&](Event& e) {
      log.push_back("first");
      // Either call keeps the event from the parent. Only the immediate form also skips the
      // listeners still to come on the child, which is why "second" is expected in the first round
      // and missing in the second.
      immediate ? e.stopImmediatePropagation() : e.stopPropagation();
    });
    child->addEventListener("ping", {}, [&](Event&) { log.push_back("second"); });
    parent->addEventListener("ping", {}, [&](Event&) { log.push_back("parent"); });
    Event e("ping", true);
    child->dispatchEvent(e);
    const std::vector<std::string> expected =
        immediate ? std::vector<std::string>{"first"} : std::vector<std::string>{"first", "second"};
    EXPECT_EQ(log, expected);
  }
}

TEST_F(EventsTest, ListenersLapseWithTheirOwnerAndRemovalDuringDispatchIsHonoured) {
  auto target = std::make_shared<Sprite>();
  int calls = 0;
  ListenerId second = 0;
  {
    auto owner = std::make_shared<Recorder>();
    // The owner dies at the closing brace, so its life token has lapsed by the time of the
    // dispatch and this increment must not run.
    target->addEventListener("ping", owner->lifeToken(), [&](Event&) { ++calls; });
  }
  // second is captured by reference because its id is assigned only on the next statement. By the
  // dispatch it holds the real id, and the removal hits a listener whose turn is still to come.
  target->addEventListener("ping", {}, [&](Event&) { target->removeEventListener(second); });
  second = target->addEventListener("ping", {}, [&](Event&) { ++calls; });
  Event e("ping");
  target->dispatchEvent(e);
  EXPECT_EQ(calls, 0);
}

TEST_F(EventsTest, AnExceptionEndsOnlyItsListener) {
  auto target = std::make_shared<Sprite>();
  bool later = false;
  // The exception must not leave dispatchEvent: its text is collected in errors and the next
  // listener still gets its turn.
  target->addEventListener("ping", {}, [](Event&) { throw std::runtime_error("boom"); });
  target->addEventListener("ping", {}, [&](Event&) { later = true; });
  Event e("ping");
  target->dispatchEvent(e);
  EXPECT_TRUE(later);
  EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
}

// A listener that drops the last owner of the object it listens on, and of itself.
TEST_F(EventsTest, ListenerThatDestroysItsOwnClipIsSafe) {
  auto holder = std::make_shared<Sprite>();
  std::weak_ptr<Recorder> watch;
  {
    auto clip = std::make_shared<Recorder>();
    clip->setName("c");
    watch = clip;
    holder->addChild(clip);
  }
  // The block above leaves holder as the only owner; this lock borrows the clip just long enough
  // to add listeners. After the reset below, the tree's reference is the last one outside the
  // dispatch.
  auto clip = watch.lock();
  clip->addEventListener("ping", clip->lifeToken(), [&](Event&) {
    holder->removeChildren();
    holder.reset();
  });
  // Runs after the first listener has emptied and released holder, so it calls a member of an
  // object that nothing but the dispatch and the tree's delayed release can still be keeping
  // alive.
  clip->addEventListener("ping", clip.get(), &Recorder::onEvent);
  Event e("ping");
  Recorder* raw = clip.get();
  clip.reset();
  raw->dispatchEvent(e);  // held by the dispatch until it returns
  EXPECT_FALSE(holder);
  frame();  // the tree lets go at the frame's end
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace umbrakor::runtime::testing
