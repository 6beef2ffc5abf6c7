// Timelines as the game leans on them: what a constructor sees, when frame scripts run, what a
// jump does, spans, children taken over by code, and scripts that jump in a circle.

#include <string>
#include <vector>

#include "runtime/display/DisplayFixture.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime::testing {
namespace {

using Verb = FrameAction::Verb;

/// Records what its constructor saw and every hook call.
class Probe : public MovieClip {
 public:
  // The hook is added only after MovieClip's constructor has finished. That calls still receives
  // "1" means the first frame's script waits until the whole object is built, while the name and
  // the children are already there in this body.
  explicit Probe(const ClipInit& init) : MovieClip(init) {
    seenName = name();
    seenChild = child("lid") != nullptr;
    addHook("mark", [this](const std::string& arg) { calls.push_back(arg); });
  }
  // Logs before passing the call on, so a test can tell that a Stop in a frame script goes through
  // the class's override and not straight to MovieClip.
  void stop() override {
    calls.push_back("own stop");
    MovieClip::stop();
  }
  std::string seenName;
  bool seenChild = false;
  std::vector<std::string> calls;
};

/// Jumps in its constructor, as a door icon does.
class Jumper : public MovieClip {
 public:
  // The hook has to be in place before the jump: gotoAndStop runs the waiting script of frame 1
  // and then that of frame 3 before it returns, and both call "mark".
  explicit Jumper(const ClipInit& init) : MovieClip(init) {
    addHook("mark", [this](const std::string& arg) { calls.push_back(arg); });
    gotoAndStop(3);
  }
  std::vector<std::string> calls;
};

class TimelineTest : public DisplayTest {
 protected:
  TimelineTest() {
    // These names must match the className given to a symbol, since instantiate chooses the class
    // by it.
    ClassRegistry::add<Probe>("Probe");
    ClassRegistry::add<Jumper>("Jumper");
  }

  /// A 5-frame clip: "lid" on 1-3, "base" on 1-5, a label "open" on 4 and a mark on every frame.
  std::shared_ptr<SymbolData> fiveFrames(const std::string& className) {
    auto s = symbol("five", 5);
    s->className = className;
    s->places = {box("base", 1, 5), box("lid", 1, 3)};
    s->labels["open"] = 4;
    // Each script passes its own frame number, so calls reads as the list of frames entered.
    for (int f = 1; f <= 5; ++f) s->scripts[f] = {action(Verb::Call, "mark", std::to_string(f))};
    return s;
  }

  template <class T>
  std::shared_ptr<T> make(const std::shared_ptr<SymbolData>& s, const std::string& name = {}) {
    // Goes through the registry and not straight to a constructor, so the symbol's className
    // decides what is built. The cast gives null if that is not a T.
    return std::dynamic_pointer_cast<T>(ClassRegistry::instantiate(ClipInit{s, movie({s}), name}));
  }
};

TEST_F(TimelineTest, ConstructorSeesItsNameAndFirstFrameThenTheFirstScriptRuns) {
  auto clip = make<Probe>(fiveFrames("Probe"), "door");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->seenName, "door");
  EXPECT_TRUE(clip->seenChild);
  // No frame has passed yet, so the first script has run by the time instantiate returns.
  EXPECT_EQ(clip->calls, (std::vector<std::string>{"1"}));
  auto unnamed = make<Probe>(fiveFrames("Probe"));
  // rfind with position 0 matches only at the start, so this tests for a prefix. The prefix has 8
  // letters, and the check below asks for something after it.
  EXPECT_EQ(unnamed->seenName.rfind("instance", 0), 0U) << unnamed->seenName;
  EXPECT_GT(unnamed->seenName.size(), 8U);
}

TEST_F(TimelineTest, AJumpInTheConstructorRunsTheFirstScriptBeforeIt) {
  auto clip = make<Jumper>(fiveFrames("Jumper"));
  EXPECT_EQ(clip->calls, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineTest, PlaysAndLoopsOffTheDisplayRunningEachEnteredScript) {
  auto clip = make<Probe>(fiveFrames("Probe"));
  // Six steps from frame 1 lead through 2, 3, 4, 5, 1 and 2. The clip is not added to the stage
  // and still advances; the leading "1" in calls comes from its creation.
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(clip->calls, (std::vector<std::string>{"1", "2", "3", "4", "5", "1", "2"}));
}

TEST_F(TimelineTest, JumpsByNumberLabelOrDigitsRunTheTargetScriptBeforeReturning) {
  struct Case {
    std::string frame;
    int expected;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"open", 4, {"1", "4"}},  // a label
      {"2", 2, {"1", "2"}},     // a text of digits
      {"99", 5, {"1", "5"}},    // past the end: the last frame
      {"1", 1, {"1"}},          // the frame it stands on: no script
      {"shut", 1, {"1"}},       // a missing label moves nothing
  };
  for (const Case& c : cases) {
    auto clip = make<Probe>(fiveFrames("Probe"));
    // Cleared after the clip is built, so that only warnings from the jump itself are counted. A
    // number past the end is clamped without one; only the missing label warns.
    warnings.clear();
    clip->gotoAndStop(c.frame);
    EXPECT_EQ(clip->currentFrame(), c.expected) << c.frame;
    EXPECT_EQ(clip->calls, c.calls) << c.frame;
    EXPECT_EQ(warnings.size(), c.frame == "shut" ? 1U : 0U) << c.frame;
    // The target's children exist when the jump returns.
    EXPECT_EQ(clip->getChildByName("lid") != nullptr, c.expected <= 3) << c.frame;
  }
}

TEST_F(TimelineTest, AChildIsOneObjectAcrossItsSpanAndJumpsAndStaysReachable) {
  auto clip = make<Probe>(fiveFrames("Probe"));
  auto lid = clip->child("lid");
  clip->gotoAndStop(3);
  // Compares pointers: the lid must be the very same object after a jump within its span, and
  // again after leaving the span and coming back, not a fresh copy.
  EXPECT_EQ(clip->getChildByName("lid"), lid);
  clip->gotoAndStop("open");
  EXPECT_EQ(clip->getChildByName("lid"), nullptr);
  EXPECT_EQ(clip->child("lid"), lid);  // named children stay reachable off their span
  clip->gotoAndStop(1);
  EXPECT_EQ(clip->getChildByName("lid"), lid);
  EXPECT_EQ(clip->getChildIndex(*lid), 1);  // back above "base", where the timeline has it
}

TEST_F(TimelineTest, TheTimelineLeavesAloneWhatCodeTookOverAndKeepsWhatCodeAdded) {
  auto s = symbol("slide", 3);
  PlaceData moving = box("moving", 1, 2);
  // Left to the timeline, this child would go from x 0 on frame 1 towards 100 on frame 3, and its
  // span ends at frame 2. Finding it at -7 and still in the clip on frame 3 shows that setting x
  // ended both the motion and the removal.
  moving.keys = {KeyData{1, 0.0F, {}, {}, {}, {}, {}, Ease::Linear},
                 KeyData{3, 100.0F, {}, {}, {}, {}, {}, Ease::Linear}};
  s->places = {moving, box("gone", 1, 3), box("away", 1, 3), box("short", 1, 1)};
  auto clip = make<MovieClip>(s);
  auto other = std::make_shared<Sprite>();
  // All changes are made on frame 1, where each placed child is present, and judged on frame 3.
  // The spans of "gone" and "away" reach that far, so the timeline would have a reason to bring
  // them back.
  clip->child("moving")->setX(-7);                          // moved
  clip->removeChild(*clip->child("gone"));                  // removed
  other->addChild(clip->child("away"));                     // re-parented
  auto extra = clip->addChild(std::make_shared<Sprite>());  // added by code
  clip->child("short")->setAlpha(0.5F);                     // faded: stays past its span
  clip->gotoAndStop(3);
  EXPECT_EQ(clip->child("moving")->x(), -7);
  EXPECT_EQ(clip->child("moving")->parent(), clip.get());
  EXPECT_EQ(clip->child("gone")->parent(), nullptr);
  EXPECT_EQ(clip->child("away")->parent(), other.get());
  EXPECT_EQ(extra->parent(), clip.get());
  EXPECT_EQ(clip->child("short")->parent(), clip.get());
}

TEST_F(TimelineTest, KeysInterpolateWithTheLaterKeysEase) {
  auto s = symbol("eased", 5);
  PlaceData p = box("dot", 1, 5);
  p.initial.x = 0.0F;
  KeyData k;
  // The only key is on frame 5, and the start comes from the place's initial values on frame 1.
  // Frame 3 is therefore (3 - 1) / (5 - 1) = 0.5 of the way. The eased 0.25 gives x = 100 * 0.25 =
  // 25 and alpha = 1 - 0.25 = 0.75.
  k.frame = 5;
  k.x = 100.0F;
  k.alpha = 0.0F;
  k.ease = Ease::QuadIn;
  p.keys = {k};
  s->places = {p};
  auto clip = make<MovieClip>(s);
  clip->gotoAndStop(3);  // t = 0.5, quad-in gives 0.25
  EXPECT_FLOAT_EQ(clip->child("dot")->x(), 25);
  EXPECT_FLOAT_EQ(clip->child("dot")->alpha(), 0.75F);
  clip->gotoAndStop(5);
  EXPECT_FLOAT_EQ(clip->child("dot")->x(), 100);
}

TEST_F(TimelineTest, APictureSequenceShowsOnePicturePerFrameOfItsPlaceLooping) {
  std::vector<std::string> asked;
  // Stands in for image files with a single opaque white pixel, four bytes of 255, and notes each
  // path in the order it is asked for. The expected list holds repeats, so a looped picture is
  // asked for again.
  scope.setImageSource([&](const std::string& path) {
    asked.push_back(path);
    return std::make_shared<Image>(1, 1, std::vector<std::uint8_t>(4, 255));
  });
  auto s = symbol("flame", 6);
  PlaceData p;
  p.name = "fire";
  p.content = ImageSequenceRef{"fx/flame_%02d.webp", 3, 20, 40};
  // The sequence counts from the place's first frame, not the clip's: frame 2 shows picture 1,
  // frame 4 picture 3, and frame 5 starts over with picture 1.
  p.from = 2;
  p.to = 6;
  s->places = {p};
  auto clip = make<MovieClip>(s);
  stage->addChild(clip);
  for (int i = 0; i < 5; ++i) frame();  // frames 2 to 6 are drawn
  EXPECT_EQ(asked,
            (std::vector<std::string>{"fx/flame_01.webp", "fx/flame_02.webp", "fx/flame_03.webp",
                                      "fx/flame_01.webp", "fx/flame_02.webp"}));
}

TEST_F(TimelineTest, AScriptsStopIsTheClassesOwnAndAThrowingHookEndsOnlyItsScript) {
  auto s = fiveFrames("Probe");
  // Replaces the script of frame 3. gotoAndPlay would leave the clip playing, so isPlaying() is
  // false only through this Stop, and "3" after "own stop" shows that the remaining actions still
  // run.
  s->scripts[3] = {action(Verb::Stop), action(Verb::Call, "mark", "3")};
  auto clip = make<Probe>(s);
  clip->gotoAndPlay(3);
  EXPECT_EQ(clip->calls, (std::vector<std::string>{"1", "own stop", "3"}));
  EXPECT_FALSE(clip->isPlaying());

  class Thrower : public MovieClip {
   public:
    explicit Thrower(const ClipInit& init) : MovieClip(init) {
      addHook("mark", [](const std::string&) { throw std::runtime_error("hook"); });
    }
  };
  auto other = make<Probe>(fiveFrames("Probe"));
  // Built directly and not through instantiate, so the first script is still waiting when the jump
  // comes. Both scripts throw, which gives the two entries in errors.
  auto throwing = std::make_shared<Thrower>(ClipInit{fiveFrames(""), nullptr});
  throwing->gotoAndStop(2);  // the pending first script, then frame 2's: each ends on its own
  // An unrelated clip still runs its scripts as usual after the failures.
  other->gotoAndStop(2);
  EXPECT_EQ(throwing->currentFrame(), 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"hook", "hook"}));
  EXPECT_EQ(other->calls, (std::vector<std::string>{"1", "2"}));
}

TEST_F(TimelineTest, ScriptsThatJumpInACircleStopAndAreReported) {
  auto s = symbol("loop", 2);
  // The two scripts send the clip back and forth with no frame in between. The runtime has to
  // break the circle itself, or creating the clip would not return.
  s->scripts[1] = {action(Verb::GotoAndPlay, "2")};
  s->scripts[2] = {action(Verb::GotoAndPlay, "1")};
  auto clip = make<MovieClip>(s);
  ASSERT_TRUE(clip);
  EXPECT_FALSE(warnings.empty());
  frame();  // and the loop goes on afterwards
}

TEST_F(TimelineTest, NestedRegisteredSymbolsBecomeTheirClassAndSoundGoesToTheStage) {
  auto inner = fiveFrames("Probe");
  // The place in outer refers to its symbol by this name, and fiveFrames calls it "five". The
  // movie below must hold both symbols for the lookup to succeed.
  inner->name = "inner";
  auto outer = symbol("outer", 1);
  outer->places = {nested("probe", "inner", 1, 1)};
  outer->scripts[1] = {action(Verb::Sound, "creak")};
  std::vector<std::string> sounds;
  // Set before the clip is created, because the sound is in the script of frame 1, which runs
  // during instantiate.
  stage->setSoundHandler([&](const std::string& name, const std::string&, MovieClip& clip) {
    // The clip passed along is the one whose script asked for the sound, here the outer "box" and
    // not the nested probe.
    sounds.push_back(name + "@" + clip.name());
  });
  auto clip = ClassRegistry::instantiate(ClipInit{outer, movie({outer, inner}), "box"});
  auto probe = clip->childAs<Probe>("probe");
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->seenName, "probe");
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"1"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"creak@box"}));
}

TEST_F(TimelineTest, AFrameScriptThatDestroysItsOwnClipIsSafe) {
  class Doomed : public MovieClip {
   public:
    // holder is taken by reference so that the hook resets the test's own variable and not a copy,
    // which would leave an owner behind.
    Doomed(const ClipInit& init, std::shared_ptr<Sprite>& holder) : MovieClip(init) {
      addHook("die", [&holder](const std::string&) {
        holder->removeChildren();
        holder.reset();
      });
    }
  };
  auto s = symbol("doomed", 2);
  // The Stop comes after the hook has dropped the owners, so the rest of the script still works on
  // the clip. It has to live until the script has ended.
  s->scripts[2] = {action(Verb::Call, "die"), action(Verb::Stop)};
  auto holder = std::make_shared<Sprite>();
  stage->addChild(holder);
  std::weak_ptr<MovieClip> watch;
  {
    // The block ends this local pointer, leaving the tree as the clip's owner and watch as a mere
    // observer.
    auto clip = std::make_shared<Doomed>(ClipInit{s, movie({s}), "d"}, holder);
    watch = clip;
    holder->addChild(clip);
  }
  frame();  // enters frame 2, whose script drops every owner
  frame();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace umbrakor::runtime::testing
