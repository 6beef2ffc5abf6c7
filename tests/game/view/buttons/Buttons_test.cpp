// The button family on the fixture panel, driven by pointer: sounds, states, holds, presses,
// hovers, the store link, and the cursor service the buttons name their looks to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/control/CursorController.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameSoundEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interaction/InteractionFixture.h"
#include "game/model/GameModel.h"
#include "game/params/ExternalLinks.h"
#include "game/params/GameParams.h"
#include "game/view/buttons/ClickAndHold.h"
#include "game/view/buttons/DemoShopBTN.h"
#include "game/view/buttons/MultiFrameButton.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/buttons/PlayStopButton.h"
#include "game/view/buttons/PressButton.h"
#include "game/view/buttons/TwoFrameButton.h"

namespace umbrakor::game::testing {
namespace {

// Puts the panel on the stage and turns each play or stop event on the bus into one text, such as
// "play tick" or "stop on", so a test can check the sounds and their order by comparing a single
// list.
class Buttons : public InteractionFixture {
 protected:
  void SetUp() override {
    InteractionFixture::SetUp();
    startScreen();
    panel = make("panel", "panel");
    stage->addChild(panel);
    // The listeners join after the screen has started and the panel is built, so sounds sent
    // before that point are not in the list.
    auto& bus = GameDispatcher::getInstance();
    for (const char* type : {GameSoundEvent::PLAY_SOUND, GameSoundEvent::STOP_SOUND}) {
      bus.addEventListener(type, {}, [this](runtime::Event& e) {
        auto& sound = dynamic_cast<GameSoundEvent&>(e);
        sounds.push_back((sound.type() == GameSoundEvent::PLAY_SOUND ? "play " : "stop ") +
                         sound.name);
      });
    }
  }
  void TearDown() override {
    panel.reset();
    InteractionFixture::TearDown();
  }

  std::shared_ptr<runtime::MovieClip> panel;
  std::vector<std::string> sounds;
};

TEST_F(Buttons, AMultiFrameButtonStepsThroughItsStatesWithItsSounds) {
  auto wheel = panel->childAs<MultiFrameButton>("wheel");
  ASSERT_TRUE(wheel);
  // The first call leaves the group at "default"; the second shows that a group name is kept in
  // lower case. Both calls also add their sound, so with "clunk" the list holds tick, tock and
  // clunk, and the repeated "tick" adds nothing.
  wheel->sound("", "tick");
  EXPECT_EQ(wheel->soundGroup(), "default");
  wheel->sound("Machines", "tock");
  EXPECT_EQ(wheel->soundGroup(), "machines");
  wheel->setSoundName("clunk");
  wheel->setSoundName("tick");
  EXPECT_EQ(wheel->sounds.size(), 3U) << "a name is kept once";
  int handled = 0;
  wheel->onTapFunction = [&](CoreTapButton& button) {
    ++handled;
    EXPECT_EQ(dynamic_cast<MultiFrameButton&>(button).state, wheel->state);
  };

  std::vector<int> states;
  // Ten taps give five steps: the second tap of each pair changes neither the state, the sounds
  // nor the handler count. The 0.3 seconds let the timeline finish before the next pair. The state
  // wraps from 4 to 1, while the three sounds wrap after clunk, so the fourth step plays tick
  // again.
  for (int i = 0; i < 5; ++i) {
    tap(140, 140);
    states.push_back(wheel->state);
    tap(140, 140);  // while its timeline plays: refused
    runFor(0.3);
  }
  EXPECT_EQ(states, (std::vector<int>{2, 3, 4, 1, 2}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"play tick", "play tock", "play clunk", "play tick",
                                              "play tock"}));
  EXPECT_EQ(handled, 5);
  EXPECT_FALSE(wheel->isPlaying());
}

TEST_F(Buttons, AMultiFrameButtonKeepsItsSavedFrameOverItsRules) {
  EXPECT_EQ(panel->childAs<MultiFrameButton>("wheel")->currentFrame(), 2) << "the entry's rule";
  // The saved frame must be stored under the current screen before the panel is rebuilt, since it
  // is the newly made wheel that picks it up. Frame 3 is given as text and wins over the 2 that
  // the rule sets.
  ClipStateVO saved("wheel");
  saved.frame = Value(std::string("3"));
  model->states()->pushClipState(&saved, *model->currentScreenVO());
  registry->dispose();
  stage->removeChild(*panel);
  panel = make("panel", "panel");
  stage->addChild(panel);
  EXPECT_EQ(panel->childAs<MultiFrameButton>("wheel")->currentFrame(), 3);
}

TEST_F(Buttons, APlayStopButtonPlaysItsSegmentOncePerRun) {
  auto player = panel->childAs<PlayStopButton>("player");
  int handled = 0;
  player->onTapFunction = [&](CoreTapButton&) { ++handled; };
  tap(590, 340);
  EXPECT_EQ(player->currentFrame(), 3) << "the segment of the frame rate";
  EXPECT_TRUE(player->playing);
  // One frame at 30 per second moves the clip from 3 to 4. Had the second tap restarted the
  // segment, the clip would stand at 3 again.
  runFor(1.0 / 30);
  tap(590, 340);  // during the run: not restarted, yet the tap goes on
  EXPECT_EQ(handled, 2);
  EXPECT_EQ(player->currentFrame(), 4);
  runFor(0.3);
  EXPECT_FALSE(player->playing) << "the segment's end rewinds and stops";
  EXPECT_EQ(player->currentFrame(), 1)
      << "English has no segment of its own: frame 1 is its default";
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(Buttons, ATwoFrameButtonSwitchesAndSwapsItsSounds) {
  auto toggle = panel->childAs<TwoFrameButton>("toggle");
  // The order of the names matters: the first goes with state 1 and the second with state 2. So
  // the first tap stops "on" before it plays "off", and the second tap does the reverse.
  toggle->setSoundName("on");
  toggle->setSoundName("off");
  tap(290, 140);
  EXPECT_EQ(toggle->state(), 2U);
  EXPECT_EQ(toggle->currentFrame(), 2);
  tap(290, 140);
  EXPECT_EQ(toggle->currentFrame(), 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"stop on", "play off", "stop off", "play on"}));
  EXPECT_TRUE(model->states()->isConditionMet("toggled", Value(true)));
}

TEST_F(Buttons, AHoldEndsOnReleaseOrOnRollingOff) {
  auto hold = panel->childAs<ClickAndHold>("hold");
  int began = 0;
  int ended = 0;
  hold->touchBegin = [&](ClickAndHold&) { ++began; };
  hold->touchEnd = [&](ClickAndHold&) { ++ended; };

  press(440, 140);
  runFor(0.5);
  release(440, 140);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);

  press(440, 140);
  moveTo(600, 400);  // sliding off ends the hold at once
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(hold->isClicked);
  // The slide has already ended this hold, so the release that follows must not end it twice: the
  // count stays at 2.
  release(600, 400);
  EXPECT_EQ(ended, 2);

  // Without the roll-out rule the hold outlives both the slide and the release outside. Only the
  // release back over the button ends it and brings the count to 3.
  hold->interactOnRollOut = false;
  press(440, 140);
  moveTo(600, 400);
  release(600, 400);  // heard neither off the button nor on the display root
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(hold->isClicked);
  moveTo(440, 140);
  release(440, 140);
  EXPECT_EQ(ended, 3);
}

TEST_F(Buttons, APressButtonRunsItsPressAndClickBlocksWithoutTheItemCheck) {
  auto knob = panel->childAs<PressButton>("knob");
  auto* states = model->states();
  // The hold test uses this same setting and misses a release off the button. Here the release at
  // 900, 600 is heard and runs the release block, so a press button cannot stay stuck down.
  knob->interactOnRollOut = false;
  press(590, 140);
  EXPECT_TRUE(states->isConditionMet("knobPressed", Value(true)));
  EXPECT_TRUE(states->isConditionMet("knobReleased"));
  moveTo(900, 600);
  EXPECT_TRUE(knob->isClicked) << "a press button keeps its hold off the button";
  release(900, 600);  // anywhere on the display
  EXPECT_TRUE(states->isConditionMet("knobReleased", Value(true)));
  EXPECT_TRUE(dialogs->comments.empty()) << "no item check, though the entry asks for item 9";
  EXPECT_EQ(knob->currentFrameLabel(), "up");
}

TEST_F(Buttons, AnOverOutButtonHoversAndGoesBackWhenDisabled) {
  auto hover = panel->childAs<OverOutButton>("hover");
  moveTo(740, 140);
  EXPECT_TRUE(hover->isOver());
  runFor(0.2);
  EXPECT_EQ(hover->currentFrame(), 4) << "the over run stopped at its end";
  // The pointer has not moved, so it is the disabling alone that rewinds the clip from 4 to 1 and
  // clears the over flag.
  hover->setEnabled(false);
  EXPECT_EQ(hover->currentFrame(), 1);
  EXPECT_FALSE(hover->isOver());
}

TEST_F(Buttons, TheStoreLinkShowsItsStoreAndOpensIt) {
  auto shop = panel->childAs<DemoShopBTN>("shop_btn");
  auto label =
      shop->childAs<runtime::MovieClip>("continue_text")->childAs<runtime::MovieClip>("shop");
  EXPECT_EQ(label->currentFrame(), 3) << "no demo parameters: the Steam label";
  tap(300, 320);
  EXPECT_EQ(host->links(), std::vector<std::string>{ExternalLinks::STEAM_URL});

  // Set before the second button is made, because the label's frame is checked right after
  // creation: it shows 1 instead of 3.
  GameParams::demoParams = DemoParamsVO("https://store.example.com/full", 1);
  auto second = make("shopSym", "shop_two");
  EXPECT_EQ(second->childAs<runtime::MovieClip>("continue_text")
                ->childAs<runtime::MovieClip>("shop")
                ->currentFrame(),
            1);
}

TEST_F(Buttons, TheCursorServiceAcceptsLooksWithOrWithoutAClip) {
  // Naming a look before init must do no harm: no clip appears and the system pointer stays.
  CursorController::setCursor("over");
  EXPECT_FALSE(CursorController::clip());
  EXPECT_TRUE(CursorController::systemPointerShown());

  // From here on the factory's clip stands in for the system pointer, follows the pointer's
  // position and takes its frame label from the look that a button names.
  CursorController::init(stage.get(), [this] { return make("cursorSym"); });
  ASSERT_TRUE(CursorController::clip());
  moveTo(740, 140);  // over a button: it names the "over" look
  EXPECT_EQ(CursorController::clip()->currentFrameLabel(), "over");
  EXPECT_FALSE(CursorController::systemPointerShown());
  EXPECT_FLOAT_EQ(CursorController::clip()->x(), 740);

  CursorController::blocked = true;
  CursorController::setCursor("");
  EXPECT_FALSE(CursorController::systemPointerShown()) << "blocked: even the system pointer waits";
  // The flag and the clip belong to the class, not to an object, so they would outlast this test
  // if they were not cleared here.
  CursorController::blocked = false;
  CursorController::dispose();
  EXPECT_FALSE(CursorController::clip());
}

}  // namespace
}  // namespace umbrakor::game::testing
