/*
 * Plays the intro in simulated time, with taps at one fixed point, and checks which page is up,
 * when taps count and which events go out. The fixture starts the intro and records its ready and
 * finished events. One test then walks through the four pages to the end of the last page's pan,
 * and the other disposes the intro during its first fade. The run lengths are tied to the fades,
 * so a changed fade time shifts which page a tap meets.
 */
#include "game/view/components/Intro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/control/FrameController.h"
#include "game/events/GameEvent.h"
#include "game/model/Containers.h"
#include "game/params/GameParams.h"
#include "game/utils/Blackout.h"
#include "game/view/components/CutsceneText.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

// Both listeners are attached before init starts the first fade, so neither event can be missed.
class IntroTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    FrameController::getInstance().init(&stage());
    GameParams::cutsceneTextClass = [] { return std::make_shared<CutsceneText>(); };
    // The largest shift bounds the last page's pan, which starts near -142 and ends at 142.
    model->setMaxAccShift(142);
    intro = std::make_shared<Intro>(model);
    for (const char* type : {GameEvent::INTRO_READY, GameEvent::INTRO_FINISHED}) {
      intro->addEventListener(type, {}, [this](runtime::Event& e) { events.push_back(e.type()); });
    }
    model->containers()->screen->addChild(intro);
    intro->init();
  }
  void TearDown() override {
    // The early-dispose test has already called this once, so dispose must stand a second call.
    intro->dispose();
    intro.reset();
    Blackout::resetForTests();
    GameParams::cutsceneTextClass = nullptr;
    UiFixture::TearDown();
  }
  void tapAnywhere() { tap({512, 300}); }
  /// Taps once the page waits, then lets the fade to black and the next page's load run.
  void leavePage() {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(intro->waitsForTap()) << "page " << intro->page();
    tapAnywhere();
    run(2.1);
  }

  std::shared_ptr<Intro> intro;
  std::vector<std::string> events;
};

TEST_F(IntroTest, PlaysItsFourPagesInTurn) {
  // The first fade ends between 1.8 and 2.1 seconds, hence the checks on both sides.
  run(1.8);
  EXPECT_EQ(intro->page(), -1);
  EXPECT_TRUE(events.empty());
  run(0.3);
  EXPECT_EQ(events, std::vector<std::string>{"introReady"});
  EXPECT_EQ(intro->page(), 0) << "page 0 comes in the same step, with no movie to wait for";
  tapAnywhere();
  EXPECT_EQ(intro->page(), 0) << "a tap during the fade back in does nothing";
  run(1.1);
  ASSERT_TRUE(intro->waitsForTap());
  tapAnywhere();
  tapAnywhere();  // the second tap falls in the fade to black
  run(2.1);
  EXPECT_EQ(intro->page(), 1);
  run(1.2);
  ASSERT_TRUE(intro->movie());
  EXPECT_EQ(intro->movie()->name(), "intro_00_hero");
  leavePage();
  EXPECT_EQ(intro->page(), 2);
  // Without a dialogs controller the hermit's page ends by itself after its fade in.
  run(3.5);
  EXPECT_EQ(intro->page(), 3);
  run(0.3);
  ASSERT_TRUE(intro->movie());
  EXPECT_EQ(intro->castleText(), 1);
  EXPECT_LT(intro->pan(), -100) << "the pan starts at minus the largest shift";
  auto blur = intro->movie()->child("plan_blur");
  auto sky = intro->movie()->child("plan_bg");
  ASSERT_TRUE(blur && sky);
  const float blurBefore = blur->x();
  const float skyBefore = sky->x();
  const double panBefore = intro->pan();
  // Unlike on page 0, a tap during the fade counts here: it moves the castle text from 1 to 2.
  tapAnywhere();  // at once, during the fade back in
  run(2.1);
  EXPECT_EQ(intro->castleText(), 2);
  tapAnywhere();
  run(2.1);
  EXPECT_EQ(intro->castleText(), 3);
  tapAnywhere();
  EXPECT_EQ(events, (std::vector<std::string>{"introReady", "introFinished"}));
  tapAnywhere();
  run(15);
  EXPECT_EQ(events.size(), 2U) << "nothing reacts to taps afterwards";
  EXPECT_NEAR(intro->pan(), 142, 1e-3);
  // Had the pan been at -140 when sampled, it would travel 282 and the blur layer -1.2 * 282 =
  // -338.4.
  EXPECT_NEAR(blur->x() - blurBefore, -1.2 * (142 - panBefore), 1)
      << "the nearest layer moves 1.2 times the pan";
  EXPECT_FLOAT_EQ(sky->x(), skyBefore) << "the sky stays put";
}

TEST_F(IntroTest, DisposedEarlyItIgnoresItsFades) {
  run(0.5);
  intro->dispose();
  run(3);
  EXPECT_TRUE(events.empty()) << "the running fade calls back into nothing";
  EXPECT_EQ(intro->page(), -1);
}

}  // namespace
}  // namespace umbrakor::game
