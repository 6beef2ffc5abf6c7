// Choosing a timeline's segment by frame rate, language and variant.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interaction/InteractionFixture.h"
#include "game/model/LanguageModel.h"
#include "game/params/FPSParams.h"
#include "game/view/MultiFPSClip.h"
#include "game/view/MultilanguageClip.h"
#include "game/view/StepAnimation.h"

namespace umbrakor::game::testing {
namespace {

/// Opens the segment end that a timeline's frame script would call.
class SegmentClip : public MultiFPSClip {
 public:
  using MultiFPSClip::MultiFPSClip;
  using MultiFPSClip::repeat;
};

// Builds clips from symbols made in code, so a test picks the frame labels itself and needs no
// movie.
class Segments : public InteractionFixture {
 protected:
  /// A clip of twelve frames with the given labels.
  static std::shared_ptr<SegmentClip> clipWith(const std::map<std::string, int>& labels) {
    auto symbol = std::make_shared<runtime::SymbolData>();
    symbol->name = "segments";
    symbol->frames = 12;
    symbol->labels = labels;
    return std::make_shared<SegmentClip>(runtime::ClipInit(symbol, nullptr, "segments"));
  }
};

// Holds two expected frames because they can differ: defaultFrame is where the default segment
// begins, played is where playFrame() lands for the frameID.
struct SegmentCase {
  const char* locale;
  int frameID;
  std::map<std::string, int> labels;
  int defaultFrame;
  int played;
};

TEST_F(Segments, TheSegmentOfTheLanguageAndVariant) {
  FPSParams::max = 30;
  // With the rate at 30 the fps60 labels of the last row match nothing and the clip stays on frame
  // 1. In the third row German has no label of its own, so the default is 1, yet playing falls
  // back to the plain fps30 at 3. In the fourth the variant en_fps30_1 at 6 wins over the plain
  // fps30 at 3, although the locale is Polish. The sixth has no variant label at all and plays the
  // default at 4.
  const SegmentCase cases[] = {
      {"pl", 0, {{"fps30", 3}, {"en_fps30", 5}}, 3, 3},
      {"pl", 0, {{"de_fps30", 5}}, 1, 1},
      {"de", 0, {{"fps30", 3}, {"en_fps30", 5}}, 1, 3},
      {"pl", 1, {{"fps30", 3}, {"en_fps30_1", 6}}, 3, 6},
      {"de", 1, {{"de_fps30", 4}, {"fps30_1", 7}}, 4, 7},
      {"de", 1, {{"de_fps30", 4}}, 4, 4},
      {"en", 0, {{"fps60", 2}, {"en_fps60", 8}}, 1, 1},
  };
  for (const auto& c : cases) {
    LanguageModel::getInstance().setLocale(c.locale);
    auto clip = clipWith(c.labels);
    clip->frameID = c.frameID;
    EXPECT_EQ(clip->defaultFrame()->frame, c.defaultFrame) << c.locale << " " << c.frameID;
    EXPECT_TRUE(clip->playFrame());
    EXPECT_EQ(clip->currentFrame(), c.played) << c.locale << " " << c.frameID;
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FALSE(clip->playFrame()) << "a run is not restarted";
  }
}

TEST_F(Segments, RunsEndsAndTheSettingsOfTheRun) {
  FPSParams::max = 30;
  LanguageModel::getInstance().setLocale("pl");
  auto clip = clipWith({{"fps30", 3}, {"fps30_1", 8}, {"de_fps30", 10}});
  // A negative frameID selects no segment: nothing starts and the clip stays on frame 1.
  clip->frameID = -1;
  EXPECT_FALSE(clip->playFrame());
  EXPECT_EQ(clip->currentFrame(), 1);

  clip->frameID = 1;
  // With autoplay off and the return to the default set, the end of a run leaves the clip standing
  // on the default segment.
  clip->autoplay = false;
  clip->backAlwaysToDefault = true;
  ASSERT_TRUE(clip->playFrame());
  EXPECT_EQ(clip->currentFrame(), 8);
  // Moves inside the variant's run, which began at 8, before its end is called. The clip then goes
  // to 3, the fps30 label, and not back to 8.
  clip->gotoAndPlay(9);
  clip->repeat();
  EXPECT_EQ(clip->currentFrame(), 3) << "back to the default segment, not the variant";
  EXPECT_FALSE(clip->playing);

  // A language change moves nothing; the next run uses it.
  LanguageModel::getInstance().setLocale("de");
  GameEvent changed(GameEvent::LANGUAGE_CHANGED);
  stage->addChild(clip);
  GameDispatcher::dispatch(changed);
  EXPECT_EQ(clip->currentFrame(), 3);
  // Variant 0 under the new locale finds de_fps30 at 10, where Polish would have taken fps30 at 3.
  clip->frameID = 0;
  ASSERT_TRUE(clip->playFrame());
  EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(Segments, AClipMadeBeforeTheConfigurationFixesTheRateOnArrival) {
  // A rate of -1 means not configured yet, and the clip notes this when it is made.
  FPSParams::max = -1;
  LanguageModel::getInstance().setLocale("pl");
  auto clip = clipWith({{"fps30", 4}});
  EXPECT_TRUE(clip->fpsNotSetByDefault);
  // The stage runs at 24, yet the clip's arrival sets the rate to 30. The default segment is found
  // after that, at fps30 on frame 4.
  stage->setFrameRate(24);
  stage->addChild(clip);
  EXPECT_EQ(FPSParams::max, 30);
  EXPECT_EQ(clip->defaultFrame()->frame, 4);
}

TEST_F(Segments, LanguageClipsAndStepAnimations) {
  startScreen();
  auto panel = make("panel", "panel");
  stage->addChild(panel);
  auto caption = panel->childAs<MultilanguageClip>("caption");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->currentFrameLabel(), "en") << "the registry gives the current locale";

  LanguageModel::getInstance().setLocale("tr");
  GameEvent changed(GameEvent::LANGUAGE_CHANGED);
  // There is no frame for "tr", so the label stays as it was and the last log line names the clip
  // and the locale.
  GameDispatcher::dispatch(changed);
  EXPECT_EQ(caption->currentFrameLabel(), "en");
  EXPECT_NE(logLines.back().find("KLIP [ caption ] nie zawiera klatki dla języka: tr"),
            std::string::npos);

  // Removal ends both the following of the language and the entry in the registry, and adding the
  // clip again renews neither. A "de" change therefore leaves it on "en".
  panel->removeChild(*caption);
  panel->addChild(caption);
  LanguageModel::getInstance().setLocale("de");
  GameDispatcher::dispatch(changed);
  EXPECT_EQ(caption->currentFrameLabel(), "en") << "taken off once, it follows no more";
  EXPECT_FALSE(registry->getClip("caption"));

  auto strip = panel->childAs<StepAnimation>("strip");
  ASSERT_TRUE(strip);
  int started = 0;
  int finished = 0;
  strip->onStart = [&] { ++started; };
  strip->onFinish = [&] {
    ++finished;
    // Disposing from inside the callback must neither break the call in progress nor lead to a
    // second finish.
    strip->dispose();  // the gears puzzle ends the strip from its own callback
  };
  strip->gotoAndPlay("anim");
  runFor(0.5);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(strip->isPlaying());
}

}  // namespace
}  // namespace umbrakor::game::testing
