// The menu and its credits close-up built from their shipped movies on a headless display: the
// title that wakes the buttons, the skipped title on the way back, and the rising credits.

#include <gtest/gtest.h>

#include "game/control/FrameTicker.h"
#include "game/events/ChangeScreenEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interaction/IStateController.h"
#include "game/model/Containers.h"
#include "game/model/GameModel.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/screens/MenuClasses.h"
#include "game/view/screens/options/Options.h"
#include "game/view/screens/options/OptionsClip.h"
#include "game/view/screens/options/Slider.h"
#include "game/view/screens/screen_00/S00.h"
#include "game/view/screens/screen_00/credits/Credits.h"
#include "game/view/vorgath/UiFixture.h"
#include "game/vobjects/ConfigVO.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game::testing {
namespace {

// Records what a screen sends through the dispatcher: steps, popup requests, language changes and
// screen changes. Each test builds one screen from its movie, drives it with time and taps, then
// compares these records.
class MenuScreens : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The classes must be registered before a movie is instantiated, since build() casts the
    // result to the screen's own class and gives null when the cast fails.
    MenuClasses::registerAll();
    FrameTicker::getInstance().setStage(&stage());  // as the shell hooks it at start-up
    GameDispatcher::getInstance().addEventListener(
        GameEvent::SCREEN_EVENT, listening.lifeToken(), [this](runtime::Event& e) {
          // An event of another type or one without params is skipped, so steps holds just the
          // texts of real step records.
          if (auto* event = dynamic_cast<GameEvent*>(&e); event && event->params) {
            steps.push_back(recordText(*event->params, "step"));
          }
        });
    GameDispatcher::getInstance().addEventListener(GameEvent::SHOW_POPUP, listening.lifeToken(),
                                                   [this](runtime::Event&) { ++popups; });
    GameDispatcher::getInstance().addEventListener(GameEvent::LANGUAGE_CHANGED,
                                                   listening.lifeToken(),
                                                   [this](runtime::Event&) { ++langChanges; });
    GameDispatcher::getInstance().addEventListener(
        ChangeScreenEvent::CHANGE_SCREEN, listening.lifeToken(), [this](runtime::Event& e) {
          if (auto* event = dynamic_cast<ChangeScreenEvent*>(&e))
            changes.push_back(event->newScreenID);
        });
  }
  void TearDown() override {
    // Covers the tests that leave their screen open. A test that disposes the screen itself resets
    // this pointer afterwards, so that dispose() does not run a second time here.
    if (screen) screen->dispose();
    screen.reset();
    UiFixture::TearDown();
  }

  /// Builds the screen of that symbol from its movie and puts it on the screen layer.
  template <class T>
  std::shared_ptr<T> build(const std::string& symbol) {
    // The symbol's name is also the file name of its movie, so GameScreen_menu is looked up in
    // screens/GameScreen_menu.movie.
    const auto movie = session->movies().load("screens/" + symbol + ".movie");
    auto clip = std::dynamic_pointer_cast<T>(runtime::ClassRegistry::instantiate(movie, symbol));
    if (!clip) return nullptr;
    // The model goes in before the clip joins the display, so anything the screen does on being
    // added can already read it.
    clip->setModel(model);
    model->containers()->screen->addChild(clip);
    screen = clip;
    return clip;
  }
  /// The centre of a button of the title on the display.
  Point centreOf(const runtime::DisplayObject& object) {
    // The object's own origin is taken as its centre. It goes through global coordinates into
    // those of the stage, the ones that the pointer helpers are given in these tests.
    const auto p = object.localToGlobal({0, 0});
    const auto d = stage().globalToLocal(p);
    return {d.x, d.y};
  }

  std::shared_ptr<ScreenCore> screen;
  std::vector<std::string> steps;
  int popups = 0;
  int langChanges = 0;
  std::vector<int> changes;
  // The dispatcher listeners are registered with this owner's token. It is declared last and
  // therefore destroyed first, before the counters and lists that the listeners write to.
  runtime::LifetimeOwner listening;
};

TEST_F(MenuScreens, TheFirstShowingPlaysTheTitleAndWakesTheButtonsAtItsEnd) {
  auto menu = build<S00>("GameScreen_menu");
  ASSERT_TRUE(menu && menu->anim());
  menu->start();
  EXPECT_TRUE(menu->titlePlaying());
  auto close = menu->anim()->childAs<CoreTapButton>("close_btn");
  ASSERT_TRUE(close);
  run(8.5);  // frame 255: the close button stands there but the title still holds the taps
  // At 30 frames a second 8.5 seconds make 255 frames, so the tap below lands while the title is
  // still running and must neither open the popup nor send a step.
  EXPECT_LT(menu->anim()->currentFrame(), 269);
  tap(centreOf(*close));
  EXPECT_EQ(popups, 0);
  EXPECT_TRUE(steps.empty());
  // Two more seconds are 60 frames, enough to carry the clip from about 255 to its resting frame
  // 287. The same tap now opens the popup.
  run(2);
  EXPECT_FALSE(menu->titlePlaying());
  EXPECT_EQ(steps, std::vector<std::string>{"finished"});
  EXPECT_EQ(menu->anim()->currentFrame(), 287);
  tap(centreOf(*close));
  EXPECT_EQ(popups, 1);
  menu->dispose();
  EXPECT_EQ(steps.back(), "disposed");
  screen.reset();
}

TEST_F(MenuScreens, ComingBackFromAZoomSkipsTheTitleAndTheStartButtonContinues) {
  // The previous record is the options zoom's: its id is its number, 1.
  model->config()->prevScreen = model->config()->screens.at(0)->zoomScreens.at(0);
  model->states()->setScreenID(2);  // a saved game stands in the chapel
  auto menu = build<S00>("GameScreen_menu");
  ASSERT_TRUE(menu);
  menu->start();
  // A single frame is enough here: the clip stands on 287 at once and the finished step has
  // already been sent, where the full title needs about ten seconds.
  frame();
  EXPECT_FALSE(menu->titlePlaying());
  EXPECT_EQ(menu->anim()->currentFrame(), 287);
  EXPECT_EQ(steps, std::vector<std::string>{"finished"});
  auto start = menu->anim()->childAs<CoreTapButton>("start_btn");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->childAs<runtime::MovieClip>("start_clip")->currentFrame(), 2)
      << "the caption reads continue";
  tap(centreOf(*start));
  EXPECT_EQ(changes, std::vector<int>{-1}) << "a request without target: the shell continues";
  // Twelve seconds are longer than the whole title, so a title still running unseen would have
  // added a second finished step by now.
  run(12);
  EXPECT_EQ(steps.size(), 1U) << "the finished title sends nothing more";
}

TEST_F(MenuScreens, AMenuLeftDuringItsTitleSendsNothingMore) {
  auto menu = build<S00>("GameScreen_menu");
  ASSERT_TRUE(menu);
  menu->start();
  run(2);
  menu->dispose();
  // Together with the 2 seconds before, this makes about 330 frames, past the resting frame 287.
  // The list must still hold just the disposed step, so the finish has to be dropped after
  // dispose().
  run(9);  // the title's clip plays on past its finishing frame
  EXPECT_EQ(steps, std::vector<std::string>{"disposed"});
  screen.reset();
}

TEST_F(MenuScreens, TheCreditsRiseFromBelowAndFollowAHeldFinger) {
  auto credits = build<Credits>("CreditsScreen");
  ASSERT_TRUE(credits);
  credits->start();
  EXPECT_FALSE(credits->window()) << "nothing scrolls before the zoom is in view";
  // start() alone leaves the window unset; it is this call that creates it and begins the scroll.
  credits->screenStarted();
  ASSERT_TRUE(credits->window());
  // The window's y grows as the picture rises. The scroll begins at -768 and one step of 3 has
  // already been taken, which gives -765.
  EXPECT_FLOAT_EQ(credits->window()->y, -765);
  EXPECT_GT(credits->maxY(), 768);
  const auto top = [&] { return credits->window()->y; };
  frame();
  const float before = top();
  frame();
  EXPECT_FLOAT_EQ(top() - before, 3) << "the picture rises by 3 a frame";
  EXPECT_EQ(navigation->transparency, std::vector<double>{0});

  // From here the pointer owns the scroll: frames no longer advance it, and the window moves
  // against the finger's vertical travel until the release.
  press({512, 300});
  const float held = top();
  frame();
  EXPECT_FLOAT_EQ(top(), held) << "a held pointer stops the scroll";
  move({512, 400});
  EXPECT_FLOAT_EQ(top(), held - 100) << "dragging down by 100 moves the picture down";
  release({512, 400});
  // The window had gone only a few steps past -765, so taking 100 away puts it below -768. The
  // release brings it back to that limit and the next frame scrolls on from there.
  EXPECT_FLOAT_EQ(top(), -768) << "past the start the window snaps back";
  frame();
  EXPECT_FLOAT_EQ(top(), -765);

  // Dragged beyond the end, the next step wraps it below the window again.
  press({512, 700});
  // The finger travels up by maxY + 800, so a window near -765 ends near maxY + 35, just beyond
  // the end. The wrap happens in the next frame's step and gives -768 exactly, without a further
  // 3.
  move({512, 700 - (credits->maxY() + 800)});
  release({512, 0});
  frame();
  EXPECT_FLOAT_EQ(credits->window()->y, -768);

  // Counted just before dispose() so that the difference is this screen's own ticker listener. One
  // left behind would go on being called for a screen that is gone.
  const int listeners = FrameTicker::getInstance().listenerCount();
  credits->dispose();
  EXPECT_EQ(FrameTicker::getInstance().listenerCount(), listeners - 1);
  // The credits ask the navigation for transparency 0 while they are shown and must hand back 1 on
  // leaving.
  EXPECT_EQ(navigation->transparency.back(), 1);
  screen.reset();
}

TEST_F(MenuScreens, TheOptionsChooseALanguageAtOnceAndKeepItInTheSettings) {
  // The flag is static and outlives the test, so it is put back to true at the end.
  GameParams::showFullScreenButton = false;  // as in this edition
  auto options = build<Options>("OptionsScreen");
  ASSERT_TRUE(options);
  options->start();
  frame();
  auto panel = options->childAs<OptionsClip>("options_panel");
  ASSERT_TRUE(panel);
  auto en = panel->childAs<OverOutButton>("en");
  auto pl = panel->childAs<OverOutButton>("pl");
  ASSERT_TRUE(en && pl);
  EXPECT_EQ(panel->selected(), en);
  // The chosen language's button is disabled and rests on its selected frame, so exactly one of
  // the two buttons can be tapped at a time.
  EXPECT_FALSE(en->enabled());
  EXPECT_EQ(en->currentFrame(), *en->frameOfLabel("selected"));
  EXPECT_EQ(navigation->transparency, std::vector<double>{0});
  // Without the switch the reset button takes its caption's place.
  auto caption = panel->child("text_fullscreen");
  ASSERT_TRUE(caption);
  EXPECT_FALSE(caption->visible());
  EXPECT_FALSE(panel->child("fullscreenSwitcher")->visible());
  EXPECT_FLOAT_EQ(panel->child("reset")->y(), caption->y());

  // One tap has to reach the language model, the stored settings and the panel together. It sends
  // a single change event, frees the English button and moves the captions to the frame labelled
  // pl.
  tap(centreOf(*pl));
  EXPECT_EQ(LanguageModel::getInstance().locale(), "pl");
  EXPECT_EQ(model->states()->getConfigParam("locale"), "pl");
  EXPECT_EQ(langChanges, 1);
  EXPECT_EQ(panel->selected(), pl);
  EXPECT_TRUE(en->enabled());
  EXPECT_EQ(en->currentFrame(), 1);
  EXPECT_EQ(panel->childAs<runtime::MovieClip>("texts")->currentFrame(),
            *panel->childAs<runtime::MovieClip>("texts")->frameOfLabel("pl"));
  tap(centreOf(*pl));
  EXPECT_EQ(langChanges, 1) << "the chosen language's button takes no taps";

  // Reset is not carried out directly: the tap asks for a popup through the dispatcher.
  tap(centreOf(*panel->child("reset")));
  EXPECT_EQ(popups, 1);
  options->dispose();
  EXPECT_EQ(navigation->transparency.back(), 1);
  screen.reset();
  GameParams::showFullScreenButton = true;
}

TEST_F(MenuScreens, TheVolumeSlidersStoreTheirPositionsAndTheSwitchFlipsTheScale) {
  // These flags are static, so the test sets all three for itself whatever ran before it. The
  // scale switch is visible only with them set this way.
  GameParams::isScalable = true;
  GameParams::showFullScreenButton = true;
  GameParams::scaleMode = 0;
  int scaleChanges = 0;
  GameDispatcher::getInstance().addEventListener(GameEvent::SCALE_MODE_CHANGED,
                                                 listening.lifeToken(),
                                                 [&](runtime::Event&) { ++scaleChanges; });
  auto options = build<Options>("OptionsScreen");
  ASSERT_TRUE(options);
  options->start();
  frame();
  auto panel = options->childAs<OptionsClip>("options_panel");
  ASSERT_TRUE(panel);
  auto music = panel->childAs<Slider>("slider_music");
  auto sound = panel->childAs<Slider>("slider_sound");
  ASSERT_TRUE(music && sound);

  // Drags a knob sideways in ten equal moves, the way a real pointer travels. With dx -118 each
  // move adds -11.8 and the last one stands exactly at the release point.
  const auto drag = [&](Slider& slider, float dx) {
    const Point from = centreOf(*slider.knob());
    press(from);
    for (int i = 1; i <= 10; ++i) move({from.x + dx * static_cast<float>(i) / 10, from.y});
    release({from.x + dx, from.y});
  };
  // 400 is more than the knob's travel of 236, so the position must stop at 0 and not run below
  // it. The stored text keeps its decimal, 0.0.
  drag(*music, -400);
  EXPECT_DOUBLE_EQ(music->position(), 0);
  EXPECT_EQ(model->states()->getConfigParam("music"), "0.0");
  drag(*sound, -118);  // half the knob's travel of 236
  EXPECT_EQ(model->states()->getConfigParam("sound"), "0.50");
  // The sound slider went from 1 to 0.5 by the drag before, and this one overshoots to the right,
  // so the position stops at 1.
  drag(*sound, 400);
  EXPECT_EQ(model->states()->getConfigParam("sound"), "1.0");

  auto switcher = panel->childAs<Slider>("fullscreenSwitcher");
  ASSERT_TRUE(switcher && switcher->visible());
  tap(centreOf(*switcher->knob()));
  EXPECT_EQ(GameParams::scaleMode, 1) << "a tap flips the mode";
  run(0.7);
  EXPECT_EQ(scaleChanges, 1) << "sent once the blackout is black";
  // The knob now rests on the side of mode 1. Eight units are too few to bring it over to the
  // other side, so the mode stays and no second change is sent.
  drag(*switcher, -8);  // a short drag that ends on the side the mode is on
  EXPECT_EQ(GameParams::scaleMode, 1);
  run(1.2);
  EXPECT_EQ(scaleChanges, 1) << "a release at the current mode starts no blackout";
  options->dispose();
  screen.reset();
  GameParams::isScalable = false;
  GameParams::scaleMode = 0;
}

}  // namespace
}  // namespace umbrakor::game::testing
