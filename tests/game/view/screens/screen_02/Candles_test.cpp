// The candles zoom: fire carried by the splinter from wick to wick, the saved flags, the closing
// comment, and the five candles of the main screen read from the same state.

#include <gtest/gtest.h>

#include "ChapelFixture.h"
#include "game/view/screens/screen_02/candles/Candles.h"
#include "game/view/screens/screen_02/candles/S02z02_Candles.h"
#include "game/view/screens/screen_02/candles/Stick.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game::testing {
namespace {

// Where the splinter lies and where its tip stands from its grip, as painted.
constexpr float kGripX = 900;
constexpr float kGripY = 676;
constexpr float kTipX = -70;
constexpr float kTipY = -180;

struct Wick {
  float x;
  float y;
};
constexpr Wick kWick1{512, 236};
constexpr Wick kWick2{330, 262};
constexpr Wick kWick11{780, 520};

class CandlesTest : public ChapelFixture {
 protected:
  S02z02_Candles& open(const std::string& stored) {
    setState("candles", stored);
    showScreen("screens/GameScreen_02_z02.movie", "GameScreen_02_z02");
    return *std::dynamic_pointer_cast<S02z02_Candles>(screen);
  }
  void takeStick() { press(kGripX - 30, kGripY - 90); }
  /// Moves the held splinter so that its tip stands on a point.
  void tipTo(Wick w) { moveTo(w.x - kTipX, w.y - kTipY); }
  [[nodiscard]] bool flameShown(int n) const {
    return screen->child("flame_" + std::to_string(n))->visible();
  }
};

TEST_F(CandlesTest, OneDragCarriesFireFromTheFirstCandleToOthersAndTheFallPutsItOut) {
  startChapel();
  auto& zoom = open("");
  EXPECT_TRUE(flameShown(1));
  EXPECT_FALSE(flameShown(2));
  auto& stick = *zoom.stick();

  takeStick();
  tipTo(kWick2);  // an unlit splinter at an unlit wick does nothing
  EXPECT_FALSE(stick.isLitUp);
  EXPECT_EQ(state("candles"), "");
  tipTo(kWick1);
  EXPECT_TRUE(stick.isLitUp);
  tipTo(kWick2);
  EXPECT_TRUE(zoom.lit(2));
  EXPECT_TRUE(flameShown(2));
  EXPECT_EQ(state("candles"), "11000000000");

  release(kWick2.x - kTipX, kWick2.y - kTipY);
  EXPECT_TRUE(stick.isLitUp);  // it burns until it lands
  runFor(1);
  EXPECT_FALSE(stick.isLitUp);
  EXPECT_FLOAT_EQ(stick.y(), kGripY);
}

TEST_F(CandlesTest, TheEleventhCandleFinishesAtOnceAndCommentsASecondLater) {
  startChapel();
  open("11111111110");
  takeStick();
  tipTo(kWick1);
  tipTo(kWick11);
  EXPECT_EQ(state("candles"), "finished");
  EXPECT_FALSE(commented("swieczki_zapalone"));
  runFor(1.2);
  EXPECT_TRUE(commented("swieczki_zapalone"));
}

TEST_F(CandlesTest, WicksSayWhetherTheyBurnAlsoOnceAllAreLit) {
  startChapel();
  open("finished");
  tap(kWick2.x, kWick2.y);
  EXPECT_TRUE(commented("swieczka_pali"));
  EXPECT_FALSE(commented("swieczka_nie_pali"));
}

TEST_F(CandlesTest, AStateThatCannotBeReadCountsAsUntouched) {
  startChapel();
  auto& zoom = open("1111x");
  EXPECT_TRUE(zoom.lit(1));
  EXPECT_FALSE(zoom.lit(2));
  EXPECT_FALSE(flameShown(5));
}

TEST_F(CandlesTest, TheMainScreenShowsCandlesThreeFiveSevenAndTen) {
  startChapel();
  struct Case {
    const char* stored;
    bool flames[5];
  };
  for (const Case c : {Case{"", {true, false, false, false, false}},
                       Case{"10101000000", {true, true, true, false, false}},
                       Case{"10000010010", {true, false, false, true, true}},
                       Case{"finished", {true, true, true, true, true}},
                       Case{"101", {true, false, false, false, false}}}) {
    setState("candles", c.stored);
    movie = runtime::MovieLoader(runtime::AssetPaths(sourceDir() / "assets"))
                .load("screens/GameScreen_02.movie");
    auto candles = std::dynamic_pointer_cast<Candles>(
        runtime::ClassRegistry::instantiate(movie, "s02_swieczki", "swieczki"));
    ASSERT_TRUE(candles);
    candles->setModel(model);
    candles->simulateAddedToStage();
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(candles->child("flame_" + std::to_string(k))->visible(), c.flames[k - 1])
          << c.stored << " flame " << k;
    }
  }
}

}  // namespace
}  // namespace umbrakor::game::testing
