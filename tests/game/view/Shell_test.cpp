// The shell over a small package: start-up into the menu, the change road, the refusals and the
// way back to the menu that takes over, and the application's life in the background.

#include <gtest/gtest.h>

#include "game/ShellParts.h"
#include "game/UmbrakorMobile.h"
#include "game/events/ChangeScreenEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IAccController.h"
#include "game/model/Containers.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameStates.h"
#include "game/utils/Blackout.h"
#include "game/view/CoreView.h"
#include "game/view/ExternalClip.h"
#include "game/view/ShellFixture.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game::testing {
namespace {

// Goes through the game-wide dispatcher, so the shell gets the request as it would from a screen.
// The call returns once the listeners have run, though a change they start takes further time.
void send(runtime::Event&& event) { GameDispatcher::dispatch(event); }

// Without an id the shell chooses the target: screen 1 from a fresh menu, or the recorded place
// when there is one. An id of 0 leads back to the menu.
void changeScreen(int id = -1) { send(ChangeScreenEvent(ChangeScreenEvent::CHANGE_SCREEN, id)); }

void showZoom(int zoom) { send(ZoomScreenEvent(ZoomScreenEvent::SHOW_ZOOM_SCREEN, zoom)); }

class Shell : public ShellFixture {};

TEST_F(Shell, StartsIntoTheMenuWithOneScreenBuiltAndTheLayersStacked) {
  startGame();
  EXPECT_EQ(GameStates::state(), GameStates::MENU);
  EXPECT_EQ(model().currentScreenVO()->id(), 0);
  EXPECT_EQ(screensShown(), 1);
  EXPECT_EQ(screens().screenContainer()->numChildren(), 2) << "every child moved into view";
  // The list keeps a place for ids 0 to 200, filled or not. Screen 1 has zoom places 0 to 5,
  // screen 4 exists without zooms, and place 5 is empty.
  EXPECT_EQ(model().screensList().size(), 201U);
  EXPECT_EQ(model().screensList()[1].zoom.size(), 6U);
  EXPECT_TRUE(model().screensList()[4].zoom.empty());
  EXPECT_FALSE(model().screensList()[5].screen);
  // From the bottom: screen, dialogs, navigation (the vignette first), cutscene.
  const auto* layers = model().containers();
  auto& app = shell();
  ASSERT_EQ(app.numChildren(), 4);
  EXPECT_EQ(app.getChildAt(0), layers->screen);
  EXPECT_EQ(app.getChildAt(1), layers->dialogs);
  EXPECT_EQ(app.getChildAt(2), layers->navigation);
  EXPECT_EQ(app.getChildAt(3), layers->cutscene);
  EXPECT_EQ(layers->navigation->getChildAt(0)->name(), "winieta");
  EXPECT_EQ(LanguageModel::getInstance().locale(), "en");
}

TEST_F(Shell, RequestsBeforeTheMenuIsUpChangeNothing) {
  // Returns before the menu is up, so the request below falls into the start-up. It must be
  // dropped, not kept for later: the game still settles in the menu on screen 0.
  startGame(1366, 768, false);
  changeScreen();
  ASSERT_TRUE(runUntilSettled(GameStates::MENU));
  EXPECT_EQ(model().screenID(), 0);
}

TEST_F(Shell, TheMenuLeadsToScreenOneAndTheZoomRoadReturnsToIt) {
  startGame();
  changeScreen();
  // The change is marked as soon as the request returns, before game time passes.
  EXPECT_TRUE(shell().changeUnderway());
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  EXPECT_EQ(model().screenID(), 1);
  EXPECT_EQ(screensShown(), 1);
  EXPECT_EQ(model().doorOutID(), "B") << "from the menu screen 1 is entered by door B";
  EXPECT_FALSE(screens().screenBlocked());
  EXPECT_EQ(model().containers()->cutscene->numChildren(), 0) << "the cover is gone";
  EXPECT_EQ(GameStates::prev(), GameStates::SCREEN);

  showZoom(3);
  ASSERT_TRUE(runUntilSettled(GameStates::ZOOM_SCREEN));
  // In a zoom the current screen is the zoom itself with its own id. The screen it belongs to
  // stays in screenID, which is how hiding finds its way back to 1.
  EXPECT_EQ(model().currentScreenVO()->type(), "zoom");
  EXPECT_EQ(model().currentScreenVO()->id(), 3);
  send(ZoomScreenEvent(ZoomScreenEvent::HIDE_ZOOM_SCREEN));
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  EXPECT_EQ(model().screenID(), 1);
  EXPECT_EQ(screensShown(), 1);
}

TEST_F(Shell, ARequestDuringAChangeIsRefusedAndLeavesTheModelUntouched) {
  startGame();
  changeScreen();
  // Lands the zoom request in the middle of the change to screen 1.
  advance(0.1);
  showZoom(2);
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  EXPECT_EQ(model().currentScreenVO()->type(), "screen");
  // Still 0, so the refused request did not leave its zoom number in the configuration, where a
  // later save or change could pick it up.
  EXPECT_EQ(model().config()->zoomScreenIndex(), 0);

  // Under the notepad's state a request goes nowhere and writes nothing.
  GameStates::setState(GameStates::NOTEPAD);
  showZoom(4);
  EXPECT_EQ(model().currentScreenVO()->type(), "screen");
  EXPECT_FALSE(shell().changeUnderway());
  GameStates::setState(GameStates::SCREEN);
}

TEST_F(Shell, StartRecordsThatNameNoScreenOrZoomContinueWhereTheyCan) {
  struct Case {
    int screen;
    int zoom;
    int wantScreen;
    std::string wantType;
  };
  // Screen 150 has no content, so the game goes to screen 1. Screen 2 has no zoom 9, so the zoom
  // is dropped and the screen kept. The record 3.2 names both correctly and opens the zoom; a zoom
  // of -1 means none was recorded.
  const Case cases[] = {{150, -1, 1, "screen"}, {2, 9, 2, "screen"}, {3, 2, 3, "zoom"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "record " << c.screen << "." << c.zoom);
    // Restarts the whole game for this case. TearDown comes first because the framework has
    // already called SetUp, and the framework's own TearDown then closes the last round.
    TearDown();
    SetUp();
    startGame();
    model().setWasIntroShown(true);
    // Written after the start and before the request, because a change without an id reads the
    // record.
    model().states()->setScreenID(c.screen, c.zoom);
    changeScreen();
    ASSERT_TRUE(
        runUntilSettled(c.wantType == "zoom" ? GameStates::ZOOM_SCREEN : GameStates::SCREEN));
    EXPECT_EQ(model().screenID(), c.wantScreen);
    EXPECT_EQ(model().currentScreenVO()->type(), c.wantType);
    EXPECT_EQ(screensShown(), 1);
  }
}

TEST_F(Shell, TheWayBackToTheMenuTakesOverAtAnyStepAndTheScreenStartsFree) {
  // Spreads the way back over the change into the zoom: at once, at steps inside it, and a full
  // second after the request.
  for (const double at : {0.0, 0.2, 0.45, 0.6, 1.0}) {
    SCOPED_TRACE(::testing::Message() << "back after " << at << " s");
    TearDown();
    SetUp();
    startGame();
    changeScreen();
    ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
    bool panFinished = false;
    // Starts a pan that blocks the screen and would report its end later, so that the change has
    // something running to cut off.
    screens().animateAccLayers({142, 0}, Point{-142, 0}, [&] { panFinished = true; });
    ASSERT_TRUE(screens().screenBlocked());
    // A screen's own opening scene switches the layer off by itself.
    model().containers()->screen->setMouseChildren(false);
    showZoom(1);
    advance(at);
    // Unlike other requests during a change, the way back to the menu is not refused: it takes
    // over from the zoom change under way.
    changeScreen(0);
    ASSERT_TRUE(runUntilSettled(GameStates::MENU));
    EXPECT_EQ(model().screenID(), 0);
    EXPECT_EQ(model().currentScreenVO()->type(), "menu");
    EXPECT_EQ(screensShown(), 1);
    EXPECT_FALSE(screens().screenBlocked());
    // The test switched the layer's children off above, so the menu would not react to touch if
    // the change did not switch them on again.
    EXPECT_TRUE(model().containers()->screen->mouseChildren());
    EXPECT_EQ(Blackout::blackClip(), nullptr);
    // Waits well past the changes, so that a callback left over from the old screen would have
    // time to show.
    advance(7);
    EXPECT_FALSE(panFinished) << "the old screen's pan never reaches the menu";
    EXPECT_FALSE(screens().screenBlocked());
  }
}

TEST_F(Shell, LeavingForTheBackgroundMidChangeDoesNoHarmAndSleeps) {
  startGame();
  // The game is not restarted between rounds, so they alternate: into the screen at 0.05, back to
  // the menu at 0.3, into the screen again at 0.55.
  for (const double at : {0.05, 0.3, 0.55}) {
    SCOPED_TRACE(::testing::Message() << "deactivated after " << at << " s");
    const bool inMenu = model().screenID() == 0;
    changeScreen(inMenu ? -1 : 0);
    advance(at);
    // Input is queued and taken up as time advances, so the change is interrupted during the next
    // call.
    host->queueInput(runtime::LifecycleInput{runtime::Lifecycle::Deactivate});
    advance(1);
    EXPECT_EQ(session->stage().frameRate(), 0) << "in the background the game sleeps";
    host->queueInput(runtime::LifecycleInput{runtime::Lifecycle::Activate});
    advance(0.1);
    EXPECT_EQ(session->stage().frameRate(), 30);
    // The interrupted change must still reach its target after waking, with one screen built and
    // not left frozen.
    ASSERT_TRUE(runUntilSettled(inMenu ? GameStates::SCREEN : GameStates::MENU));
    EXPECT_EQ(screensShown(), 1);
    EXPECT_EQ(model().currentScreenVO()->state(), "ScreenState.ACTIVE");
  }
}

}  // namespace
}  // namespace umbrakor::game::testing

namespace umbrakor::game::testing {
namespace {

class Fades : public ShellFixture {};

// Compares field by field as floats, so a failure names the edge that is off.
void expectBounds(const runtime::Rectangle& got, const runtime::Rectangle& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST_F(Fades, AHideDuringTheFadeInEndsItWithoutTheBlackCallback) {
  startGame(1024, 768);
  auto layer = std::make_shared<runtime::Sprite>();
  session->stage().addChild(layer);
  int black = 0;
  int finished = 0;
  // The first callback belongs to the moment of full black, the second to the end of the whole
  // fade; the last argument is the length of the fade-in.
  Blackout::show(
      layer, [&] { ++black; }, [&] { ++finished; }, 1);
  advance(0.3);
  // Returns true because a fade is standing. At 0.3 of 1 second full black was not reached, so the
  // black callback is skipped while the finish callback still comes. The later hide finds no fade
  // and returns false.
  EXPECT_TRUE(Blackout::hide(0.2));
  advance(1);
  EXPECT_EQ(black, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_FALSE(Blackout::hide());
}

TEST_F(Fades, AutoHideRunsBothHalvesAndANewShowCutsTheOldOneOff) {
  startGame(1024, 768);
  auto layer = std::make_shared<runtime::Sprite>();
  session->stage().addChild(layer);
  int black = 0;
  int finished = 0;
  Blackout::show(
      layer, [&] { ++black; }, [&] { ++finished; });
  // After 1.2 seconds the fade has reached black but not ended; one second more completes the
  // second half.
  advance(1.2);
  EXPECT_EQ(black, 1);
  EXPECT_EQ(finished, 0);
  advance(1);
  EXPECT_EQ(finished, 1);

  Blackout::show(
      layer, [&] { ++black; }, [&] { ++finished; });
  // Half a second is too early for black, so both counters must stay at 1 when the next fade,
  // which has no callbacks, replaces this one.
  advance(0.5);
  Blackout::show(layer, nullptr, nullptr, 0.1);
  advance(3);
  EXPECT_EQ(black, 1) << "a cut-off fade calls nothing";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Fades, TheDefaultRectangleFollowsTheVignette) {
  startGame(1920, 1080);
  auto layer = std::make_shared<runtime::Sprite>();
  model().setWinietaState(GameStates::WINIETA_STATE_NORMAL);
  Blackout::show(layer);
  expectBounds(Blackout::blackClip()->localBounds(), {0, 0, 1024, 768});
  model().setWinietaState(GameStates::WINIETA_STATE_WIDE);
  Blackout::show(layer);
  // The wide rectangle is centred on the normal one: (1366 - 1024) / 2 = 171, so it begins at
  // -171.
  expectBounds(Blackout::blackClip()->localBounds(), {-171, 0, 1366, 768});
  // Without a layer no new fade is made, but the standing one is still removed, which leaves the
  // old layer empty.
  Blackout::show(nullptr);
  EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
}  // namespace umbrakor::game::testing

namespace umbrakor::game::testing {
namespace {

class ExternalClips : public ShellFixture {};

// A short name carries its folder: "ex01_" becomes 01/ and the rest is the file name. With the
// last argument true the name is already a path and is used as it is.
TEST_F(ExternalClips, NamesLeadToTheirFiles) {
  EXPECT_EQ(ExternalClip::pathFor("ex01_help_screen", "movie", false),
            "external/01/help_screen.movie");
  EXPECT_EQ(ExternalClip::pathFor("75/screen_75_death", "movie", true),
            "external/75/screen_75_death.movie");
}

TEST_F(ExternalClips, AMissingFileTriesThePictureThenGivesUp) {
  startGame(1024, 768);
  int failed = 0;
  int loaded = 0;
  auto clip = std::make_shared<ExternalClip>("ex01_nothing_here", false);
  // The callbacks can be set after construction because the failure arrives while time advances.
  // Movie and picture are both tried, yet one error is reported for the pair.
  clip->onLoadError = [&] { ++failed; };
  clip->onLoaded = [&] { ++loaded; };
  advance(0.5);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(clip->content());
}

TEST_F(ExternalClips, APreloadedPlaceholderShowsOnlyMovies) {
  startGame(1024, 768);
  // The menu has no assets: the placeholder stays empty and unregistered.
  auto clip = std::make_shared<ExternalClip>("ex00_title");
  EXPECT_FALSE(clip->content());
  // Looked up without its "ex00_" prefix.
  EXPECT_EQ(screens().getExternalContent("title"), nullptr);
}

}  // namespace
}  // namespace umbrakor::game::testing

namespace umbrakor::game::testing {
namespace {

class Keys : public ShellFixture {
 protected:
  // Queues the key going down and up, then runs 0.1 second so both are handled. That time counts
  // towards popup fades, which the waits of 0.6 second in the tests complete.
  void press(runtime::KeyCode key) {
    host->queueInput(runtime::KeyInput{key, true});
    host->queueInput(runtime::KeyInput{key, false});
    advance(0.1);
  }
  // The cast to a reference throws if the shell is of another class, so a wrong set-up fails at
  // once.
  UmbrakorMobile& mobile() { return dynamic_cast<UmbrakorMobile&>(shell()); }
};

TEST_F(Keys, OnTheMenuBackAsksToQuitAndMenuOpensTheOptions) {
  startGame(1024, 768);
  press(runtime::KeyCode::Back);
  EXPECT_TRUE(mobile().popupOpen());
  EXPECT_EQ(mobile().popupType(), "close");
  EXPECT_TRUE(model().isPopupOnStage());
  // Comes about 0.1 second after the first press, while the popup is still fading in. After the
  // wait below the same key closes it.
  press(runtime::KeyCode::Back);
  EXPECT_TRUE(mobile().popupOpen()) << "a request while the popup fades in is ignored";
  advance(0.6);
  press(runtime::KeyCode::Back);
  EXPECT_FALSE(mobile().popupOpen());
  advance(0.6);

  press(runtime::KeyCode::Menu);
  ASSERT_TRUE(runUntilSettled(GameStates::ZOOM_SCREEN));
  // The options are a zoom that belongs to the menu, so its master screen is 0.
  EXPECT_EQ(model().currentScreenVO()->masterScreenID(), 0);
  // No popup rises here, and the game goes back to the menu.
  press(runtime::KeyCode::Escape);
  EXPECT_FALSE(mobile().popupOpen()) << "a plain request in the menu's zoom is ignored";
  ASSERT_TRUE(runUntilSettled(GameStates::MENU));
}

TEST_F(Keys, OnAGameScreenThePopupBlocksTheScreenAndBackLeavesAZoom) {
  startGame(1024, 768);
  changeScreen();
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  press(runtime::KeyCode::Escape);
  ASSERT_TRUE(mobile().popupOpen());
  // The pause popup is asked for with an empty kind, unlike "close" on the menu.
  EXPECT_EQ(mobile().popupType(), "");
  // The accelerometer is paused with the popup and runs again once it closes, so tilting cannot
  // move the covered screen.
  EXPECT_TRUE(model().accelerometer()->paused());
  advance(0.6);
  press(runtime::KeyCode::Escape);
  EXPECT_FALSE(mobile().popupOpen());
  EXPECT_FALSE(model().accelerometer()->paused());
  advance(0.6);

  showZoom(2);
  ASSERT_TRUE(runUntilSettled(GameStates::ZOOM_SCREEN));
  // In a game screen's zoom Back leaves the zoom and returns to the screen it belongs to.
  press(runtime::KeyCode::Back);
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  EXPECT_EQ(model().currentScreenVO()->type(), "screen");
}

TEST_F(Keys, ThePopupsWayBackToTheMenuWorksFromAZoom) {
  startGame(1024, 768);
  changeScreen();
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  showZoom(5);
  ASSERT_TRUE(runUntilSettled(GameStates::ZOOM_SCREEN));
  press(runtime::KeyCode::Menu);
  ASSERT_TRUE(mobile().popupOpen());
  // Called directly in place of a tap on the popup, while both the popup and the zoom are still
  // open. The menu must come up with neither left over.
  mobile().backToMenu();
  ASSERT_TRUE(runUntilSettled(GameStates::MENU));
  EXPECT_EQ(model().currentScreenVO()->type(), "menu");
  advance(1);
  EXPECT_FALSE(mobile().popupOpen());
  EXPECT_FALSE(screens().screenBlocked());
}

}  // namespace
}  // namespace umbrakor::game::testing

namespace umbrakor::game::testing {
namespace {

class Language : public ShellFixture {};

TEST_F(Language, ASavedLocaleWinsOverTheSystemsAtTheNextStart) {
  startGame(1024, 768);
  EXPECT_EQ(LanguageModel::getInstance().locale(), "en");
  // Goes into the settings of the first run. The quit and stopGame() end that run but keep the
  // save, so the second start reads "de" where the first one took "en".
  model().states()->setConfigParam("locale", "de");
  host->queueInput(runtime::QuitInput{});
  advance(0.1);
  stopGame();
  startGame(1024, 768);
  EXPECT_EQ(LanguageModel::getInstance().locale(), "de");
}

}  // namespace
}  // namespace umbrakor::game::testing

namespace umbrakor::game::testing {
namespace {

class Intro : public ShellFixture {};

TEST_F(Intro, ThePopupsWayBackToTheMenuTakesOverAtEveryStageOfTheIntro) {
  // The times fall at different points of the intro, and the check that it is still running guards
  // against one that has already ended.
  for (const double at : {0.1, 1.0, 2.5, 6.0}) {
    SCOPED_TRACE(::testing::Message() << "back after " << at << " s of the intro");
    TearDown();
    SetUp();
    startGame(1024, 768, true, true);
    // Skipping leaves the whole test, not just this round, since without an intro there is nothing
    // to break off.
    if (!ShellParts::makeIntro) GTEST_SKIP() << "no intro is installed";
    changeScreen();
    advance(at);
    ASSERT_TRUE(shell().introRunning());
    dynamic_cast<UmbrakorMobile&>(shell()).backToMenu();
    // The intro must be gone as soon as the call returns, before the change to the menu has run.
    EXPECT_FALSE(shell().introRunning());
    ASSERT_TRUE(runUntilSettled(GameStates::MENU));
    EXPECT_EQ(model().currentScreenVO()->type(), "menu");
    EXPECT_EQ(screensShown(), 1);
    EXPECT_FALSE(screens().screenBlocked());
    EXPECT_EQ(model().containers()->cutscene->numChildren(), 0);
  }
}

}  // namespace
}  // namespace umbrakor::game::testing

namespace umbrakor::game::testing {
namespace {

class Index : public ShellFixture {};

TEST_F(Index, AScreenPickedInTheIndexIsBuiltWithoutACutsceneAndTheIndexGoes) {
  startGame(1024, 768);
  changeScreen();
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  int hidden = 0;
  // Installs an index with an empty view that answers show and hide at once with its events and
  // always picks screen 2. The shell's side of the exchange can then be tested without waiting for
  // an animation.
  ShellParts::makeIndex = [&hidden](IModel&, runtime::EventDispatcher&) {
    IndexParts parts;
    parts.view = std::make_shared<runtime::Sprite>();
    parts.show = [] { send(GameEvent(GameEvent::INDEX_VISIBLE)); };
    parts.hide = [&hidden] {
      ++hidden;
      send(GameEvent(GameEvent::INDEX_HIDDEN));
    };
    parts.newIndexID = [] { return 2; };
    return parts;
  };
  send(GameEvent(GameEvent::SHOW_INDEX));
  EXPECT_EQ(GameStates::state(), GameStates::INDEX);
  EXPECT_FALSE(model().containers()->screen->visible());
  // The screen under the index is hidden and frozen but not removed, so it can still be returned
  // to.
  EXPECT_EQ(model().currentScreenVO()->state(), "ScreenState.FROZEN");

  // The shell asks newIndexID for the target and gets 2; the index is hidden once on the way.
  send(GameEvent(GameEvent::NEW_INDEX_SELECTED));
  ASSERT_TRUE(runUntilSettled(GameStates::SCREEN));
  advance(0.2);
  EXPECT_EQ(model().screenID(), 2);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(model().containers()->screen->visible());
  EXPECT_EQ(model().containers()->cutscene->numChildren(), 0);
  EXPECT_EQ(screensShown(), 1);
  // Back to the four layers of the start-up: screen, dialogs, navigation and cutscene.
  EXPECT_EQ(shell().numChildren(), 4) << "the index is gone";
}

}  // namespace
}  // namespace umbrakor::game::testing
