// The angel on the chapel's main screen: the light that lets the wings turn, the rays each piece
// throws, the broken mirror's way to its zoom, the solved rays with and without the heart, and
// the skulls' side door, which may be refused by the shell and is then tapped again.

#include <gtest/gtest.h>

#include <algorithm>

#include "ChapelFixture.h"
#include "game/params/GameStates.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/DoorButton.h"
#include "game/view/screens/screen_02/Angel.h"
#include "game/view/screens/screen_02/Mirror.h"
#include "game/view/screens/screen_02/SkullsInteractive.h"
#include "game/view/screens/screen_02/Wing.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game::testing {
namespace {

// A point on the stage where a test taps; the values below lie on the pieces of the angel and on
// the side door.
struct Spot {
  float x;
  float y;
};
constexpr Spot kWing1{395, 240};
constexpr Spot kWing2{630, 240};
constexpr Spot kMirror1{389, 500};
constexpr Spot kMirror2{640, 500};
constexpr Spot kDoorB{1000, 420};

class AngelTest : public ChapelFixture {
 protected:
  std::shared_ptr<runtime::MovieClip> place(const std::string& symbol, const std::string& name) {
    movie = runtime::MovieLoader(runtime::AssetPaths(sourceDir() / "assets"))
                .load("screens/GameScreen_02.movie");
    // The factory reads the movie member at the time of each call, so symbols made later come from
    // the movie loaded last.
    registry->setSymbolFactory(
        [this](const std::string& s) { return runtime::ClassRegistry::instantiate(movie, s); });
    auto clip = runtime::ClassRegistry::instantiate(movie, symbol, name);
    stage->addChild(clip);
    placed = clip;
    return clip;
  }
  // The reference stays good only as long as placed holds this clip. Another place() replaces it,
  // so a test must not go on using an earlier angel.
  Angel& angel() {
    auto clip = std::dynamic_pointer_cast<Angel>(place("s02_aniol_all", "aniol"));
    return *clip;
  }
  // The wings and rays need both states finished, the candles and oczy; a test in the dark simply
  // leaves this out.
  void lightUp() {
    setState("candles", "finished");
    setState("oczy", "finished");
  }
  void tapAt(Spot s) { tap(s.x, s.y); }
  [[nodiscard]] bool rayShown(int mirror) const {
    return placed->childAs<Mirror>("mirror_" + std::to_string(mirror))->child("promien")->visible();
  }
  [[nodiscard]] int position(const char* piece) const {
    return placed->childAs<MultiFrameButton>(piece)->state;
  }
  // Looks for the request anywhere in the shell's record, so the order and the number of requests
  // do not matter.
  [[nodiscard]] bool heard(const std::string& request) const {
    return std::find(shell->heard.begin(), shell->heard.end(), request) != shell->heard.end();
  }
  void TearDown() override {
    // The clip leaves the display before the base fixture takes the rest down. The parent is
    // checked because some tests have already removed the clip themselves.
    if (placed && placed->parent() != nullptr) placed->parent()->removeChild(*placed);
    placed.reset();
    ChapelFixture::TearDown();
  }
  std::shared_ptr<runtime::MovieClip> placed;
};

TEST_F(AngelTest, InTheDarkAWingOnlyShakesWhileAWholeMirrorStillTurnsWithoutARay) {
  startChapel();
  setState("lustro", "finished");
  auto& a = angel();
  EXPECT_FALSE(a.raysVisible());
  tapAt(kWing1);
  runFor(1.5);
  EXPECT_EQ(position("skrzydlo_1"), 1);
  EXPECT_TRUE(commented("skrzydlo_aniola"));
  tapAt(kMirror1);
  EXPECT_EQ(position("mirror_1"), 2);
  EXPECT_FALSE(rayShown(1));
  // The four digits are wing 1, wing 2, mirror 1 and mirror 2. Just the third has moved, from 1 to
  // 2.
  EXPECT_EQ(state("promienie"), "1121");
}

TEST_F(AngelTest, ABrokenMirrorOpensItsZoomAndNeverTurns) {
  startChapel();
  lightUp();
  setState("lustro", "0110");
  angel();
  // Two taps, so that a mirror which turned on the second one would be noticed too.
  tapAt(kMirror1);
  tapAt(kMirror1);
  EXPECT_TRUE(heard("showZoomScreen:4"));
  EXPECT_EQ(position("mirror_1"), 1);
  EXPECT_FALSE(rayShown(1));  // wing 2 stands at 1, but the glass is not whole
}

TEST_F(AngelTest, TheRaysFollowTheWingsOnceTheLightIsOn) {
  startChapel();
  lightUp();
  setState("lustro", "finished");
  setState("promienie", "1111");
  auto& a = angel();
  EXPECT_TRUE(a.raysVisible());
  EXPECT_TRUE(rayShown(1));   // wing 2 at 1
  EXPECT_FALSE(rayShown(2));  // wing 1 at 1
  tapAt(kWing1);
  // The position and the ray change at the tap itself, not at the end of the turn. Mirror 1 is lit
  // with wing 2 at 1, mirror 2 with wing 1 at 2.
  EXPECT_TRUE(rayShown(2));  // wing 1 at 2
  tapAt(kWing1);             // still turning: nothing changes
  runFor(1);
  EXPECT_EQ(position("skrzydlo_1"), 2);
  tapAt(kWing2);
  EXPECT_FALSE(rayShown(1));  // wing 2 at 2
  EXPECT_EQ(state("promienie"), "2211");
}

TEST_F(AngelTest, SolvingWithTheHeartInPlaceSinksTheAngelAtOnce) {
  startChapel();
  lightUp();
  setState("lustro", "finished");
  // One tap short of the solution 2314: mirror 2 has to go from 3 to 4.
  setState("promienie", "2313");
  give(StockMap::HEART, false);
  // The heart counts as in place once it is marked as used, not while it is merely carried.
  states().stockUsed(StockMap::HEART);
  auto& a = angel();
  tapAt(kMirror2);
  EXPECT_EQ(state("promienie"), "finished");
  EXPECT_EQ(state("angel"), "finished");
  EXPECT_TRUE(a.angelDown());
  EXPECT_TRUE(commented("pentagram_ulozony"));
  EXPECT_FALSE(rayShown(1));
  EXPECT_FALSE(rayShown(2));
  // At the tap the clip has only jumped to this label. The checks that follow prove that it plays
  // on from there to its last frame, where door_c is present.
  EXPECT_EQ(a.currentFrame(), *a.frameOfLabel("miga"));
  runFor(1.2);
  EXPECT_GT(a.currentFrame(), *a.frameOfLabel("miga"));
  runFor(5);
  EXPECT_EQ(a.currentFrame(), a.totalFrames());
  EXPECT_TRUE(a.child("door_c"));
}

TEST_F(AngelTest, RaysSolvedWithTheMirrorBrokenAreFinishedOnceItIsMended) {
  startChapel();
  lightUp();
  setState("promienie", "2314");
  {
    auto& a = angel();
    // The pieces stand right, but a mirror that is not whole keeps the state from becoming
    // finished.
    EXPECT_EQ(a.rays(), "2314");
    // Taken off the display so that the second angel stands there alone. It reads the states
    // afresh and finishes the rays without any tap.
    stage->removeChild(*placed);
  }
  setState("lustro", "finished");
  auto& a = angel();
  EXPECT_EQ(a.rays(), "finished");
  EXPECT_EQ(state("promienie"), "finished");
  EXPECT_FALSE(a.angelDown());  // no heart yet
  // The finished state holds no digits any more, yet the pieces must still be shown in their
  // solved positions, 2 and 4.
  EXPECT_EQ(position("skrzydlo_1"), 2);
  EXPECT_EQ(position("mirror_2"), 4);
}

TEST_F(AngelTest, ASunkAngelIsShownSunkWithItsPiecesStill) {
  startChapel();
  setState("angel", "finished");
  auto& a = angel();
  EXPECT_EQ(a.currentFrame(), *a.frameOfLabel("koniec"));
  EXPECT_FALSE(placed->childAs<Wing>("skrzydlo_1")->enabled());
  EXPECT_FALSE(rayShown(1));
  EXPECT_TRUE(a.child("door_c"));
}

TEST_F(AngelTest, TheSideDoorIsThereOnlyOnceTheRacksAreSolved) {
  startChapel();
  setState("puzzle", "4637251");
  auto skulls = place("s02_czaszki", "czaszki");
  // The door can still be found by its name when it has been taken off, so its absence shows in
  // the missing parent.
  EXPECT_EQ(skulls->child("door_b")->parent(), nullptr);
  stage->removeChild(*skulls);

  setState("puzzle", "finished");
  skulls = place("s02_czaszki", "czaszki");
  auto door = skulls->childAs<DoorButton>("door_b");
  ASSERT_TRUE(door->visible());
  EXPECT_EQ(skulls->child("puzzle_btn")->parent(), nullptr);
  tapAt(kDoorB);
  tapAt(kDoorB);  // a second tap during the swing does nothing
  // The passage is asked for at the end of the swing, not at the tap. After 1.5 seconds the record
  // holds B once, in spite of two taps.
  EXPECT_TRUE(shell->doors.empty());
  runFor(1.5);
  EXPECT_EQ(shell->doors, std::vector<std::string>{"B"});
}

TEST_F(AngelTest, ASidePassageRefusedWhileTheNotepadIsOpenCanBeTappedAgain) {
  startChapel();
  setState("puzzle", "finished");
  auto skulls = place("s02_czaszki", "czaszki");
  auto door = skulls->childAs<DoorButton>("door_b");
  GameStates::setState(GameStates::SCREEN);
  tapAt(kDoorB);
  // The notepad opens during the swing, so the request at its end meets the wrong state. The door
  // must be enabled again, or the passage would be lost for good.
  GameStates::setState(GameStates::NOTEPAD);
  runFor(1.5);
  EXPECT_TRUE(door->enabled());
  GameStates::setState(GameStates::SCREEN);
  tapAt(kDoorB);
  runFor(1.5);
  // The shell records the refused request as well as the accepted one, hence 2. After the accepted
  // one the door stays disabled.
  EXPECT_EQ(shell->doors.size(), 2U);
  EXPECT_FALSE(door->enabled());
}

}  // namespace
}  // namespace umbrakor::game::testing
