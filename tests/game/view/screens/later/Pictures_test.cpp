// The paintings by pointer: brushes clean, knives cut once per screen, thirty cleaned or three
// cut ends the story; the saved digits survive a new run, a damaged stored part counts as that
// screen untouched, and each painting counts as seen once.

#include <gtest/gtest.h>

#include "game/interaction/IStateController.h"
#include "game/params/AchievementMap.h"
#include "game/params/StockMap.h"
#include "game/view/screens/later/LaterFixture.h"
#include "game/view/screens/screen_65/ObrazZoom.h"
#include "game/view/screens/screen_65/ObrazyParams.h"
#include "game/vobjects/ScreenVO.h"

namespace umbrakor::game {
namespace {

// Checks the record of painting digits, first through plain functions and then through a close-up
// opened on a started model. The text has four parts of 13, 10, 17 and 13 digits joined by colons,
// and the close-up tests change the first three parts through screens 65, 66 and 67. Such a test
// starts the model, since open() reads it, then opens a painting, holds an item and taps. The
// outcome is read back from the saved states, the comments and the shell. The helpers share zoom
// and the one asset in screens->external, and open() replaces both.
const std::string ZEROS = "0000000000000:0000000000:00000000000000000:0000000000000";

TEST(ObrazyParams, ResultFollowsTheCountsOfCleanedAndCut) {
  // Cut digits start at index 40, so up to 40 cleaned ones fit in front without overlap. They
  // alternate between 2 and 3 because both count as cut: with(30, 4) has ones at 0 to 29 and 2323
  // at 40 to 43.
  const auto with = [](int cleaned, int cut) {
    std::string digits(ObrazyParams::IMAGES_COUNT, '0');
    for (int k = 0; k < cleaned; ++k) digits.at(static_cast<std::size_t>(k)) = '1';
    for (int k = 0; k < cut; ++k) digits.at(40 + static_cast<std::size_t>(k)) = k % 2 ? '3' : '2';
    return digits;
  };
  struct Case {
    int cleaned, cut, result;
  };
  // A result other than 0 marks the exact step that reaches it: the first cleaned gives 4 and the
  // thirtieth 1, while 2 or 31 cleaned give 0. The first cut gives 2 even beside 29 cleaned, the
  // third gives 3, and with four cuts thirty cleaned no longer count.
  for (const auto& c : std::vector<Case>{{1, 0, 4},
                                         {2, 0, 0},
                                         {30, 0, 1},
                                         {31, 0, 0},
                                         {29, 1, 2},
                                         {0, 2, 0},
                                         {0, 3, 3},
                                         {30, 4, 0}}) {
    EXPECT_EQ(ObrazyParams::resultOf(with(c.cleaned, c.cut)), c.result)
        << c.cleaned << " cleaned, " << c.cut << " cut";
  }
}

TEST(ObrazyParams, DamagedPartsCountAsUntouched) {
  EXPECT_EQ(ObrazyParams::joined(ObrazyParams::parts("", "0123")), ZEROS);
  const std::string good = "1200000000003:0000000001:00000000000000000:0000000000000";
  EXPECT_EQ(ObrazyParams::joined(ObrazyParams::parts(good, "0123")), good);
  // Each part is judged alone. The first has 14 digits instead of 13, the third ends in a letter
  // and the fourth is too short, so these three turn to zeros while the second is kept.
  EXPECT_EQ(ObrazyParams::joined(
                ObrazyParams::parts("12000000000034:0000000001:0000000000000000x:1", "0123")),
            "0000000000000:0000000001:00000000000000000:0000000000000");
  // The second argument lists the digits allowed. With only 0 and 1 allowed, the 2 and 3 in the
  // first part spoil that whole part, not just those two digits.
  EXPECT_EQ(ObrazyParams::joined(ObrazyParams::parts(good, "01")),
            "0000000000000:0000000001:00000000000000000:0000000000000");
}

class PicturesTest : public testing::LaterFixture {
 protected:
  // The record is cleared without an object, so it is not tied to one fixture. Clearing it before
  // and after a test keeps digits from passing between tests.
  void SetUp() override {
    LaterFixture::SetUp();
    ObrazyParams::clear();
  }
  // The close-up holds the model it was given, so it is disposed before the base fixture is torn
  // down.
  void TearDown() override {
    if (zoom) leave();
    ObrazyParams::clear();
    LaterFixture::TearDown();
  }
  // The old painting is left first, because leave() empties the asset map. The new asset must be
  // in the map before start(), which looks it up by name. Without withCut the plain painting is
  // used, the one a knife cannot cut.
  void open(int screen, int image, bool withCut = true) {
    if (zoom) leave();
    screens->external[ObrazZoom::assetName(image)] = make(withCut ? "painting" : "plainPainting");
    zoom = std::make_shared<ObrazZoom>();
    zoom->setModel(model);
    zoom->setScreenVO(
        std::dynamic_pointer_cast<ScreenVO>(model->getScreenVO(screen, "zoom", image)));
    zoom->setScreenParent(screens->layer);
    zoom->start();
  }
  void leave() {
    zoom->dispose();
    zoom.reset();
    screens->external.clear();
  }
  void tapPainting() { tap(512, 384); }
  [[nodiscard]] std::string lastComment() const {
    const auto names = commentNames();
    return names.empty() ? "" : names.back();
  }
  // Looks into the first asset of the map, so a painting must be open.
  [[nodiscard]] bool visible(const std::string& name) const {
    auto painting = screens->external.begin()->second;
    return painting->getChildByName(name)->visible();
  }
  // The digits of all four screens are kept as one text under the first screen, whichever screen
  // the open painting belongs to.
  [[nodiscard]] std::string saved(const char* state) const {
    return model->states()->getScreenState(state, ObrazyParams::FIRST_SCREEN);
  }

  std::shared_ptr<ObrazZoom> zoom;
};

TEST_F(PicturesTest, CleaningPathEndsWithTheThirtiethPainting) {
  startLater();
  open(65, 1);
  // Opening is enough to mark the painting as seen; no tap has been made yet.
  EXPECT_EQ(saved(ObrazyParams::SEEN).substr(0, 3), "100");
  EXPECT_FALSE(visible("wydarcie"));
  EXPECT_FALSE(visible("znak"));
  tapPainting();
  EXPECT_EQ(lastComment(), "obraz_01_01");
  hold(StockMap::PEDZLE, 2);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:zimaPierwszyObrazOczyszczony");
  EXPECT_EQ(zoom->obrazState(), 1);
  EXPECT_EQ(saved(ObrazyParams::STATES).substr(0, 2), "10");
  // The dirty layer fades out over time, so its alpha is read after the fade has had time to end.
  runFor(1.2);
  EXPECT_FLOAT_EQ(screens->external.begin()->second->getChildByName("obraz_brudny")->alpha(), 0);
  // A brush on a painting that is already clean gets its own comment, not the one for a first
  // cleaning.
  hold(StockMap::PEDZLE);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:zimaObrazOczyszczony");

  // 29 cleaned in all, saved from an earlier run; the next one is the thirtieth.
  model->states()->pushScreenState(
      ObrazyParams::STATES,
      Value(std::string("1000000000000:1111111111:11111111111111111:1000000000000")), 65);
  // The knife is given first so that the brush ends up selected. Having one in stock lets the
  // check below show that the ending takes the knives away.
  hold(StockMap::NOZE);
  hold(StockMap::PEDZLE);
  open(65, 2, false);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:zimaWszystkieObrazyOczyszczone");
  EXPECT_TRUE(heardHide());
  EXPECT_EQ(model->states()->getConditionValue(ObrazyParams::STATES), "1");
  EXPECT_EQ(model->states()->getStockState(StockMap::NOZE), 0);
  EXPECT_TRUE(model->states()->wasAchievementSaved(AchievementMap::ACH_19_CONSERVATOR));
}

TEST_F(PicturesTest, CuttingPathGivesOnePiecePerScreenAndEndsWithTheThird) {
  startLater();
  // The first painting starts as cleaned, so cutting it gives 3; a painting cut while untouched
  // gives 2, as on screens 66 and 67 below.
  model->states()->pushScreenState(ObrazyParams::STATES, Value(std::string("1" + ZEROS.substr(1))),
                                   65);
  open(65, 1);
  hold(StockMap::NOZE, 5);
  tapPainting();
  EXPECT_EQ(zoom->obrazState(), 3);
  // The first cut already sets the condition to 0, well before the third one ends the story.
  EXPECT_EQ(model->states()->getConditionValue(ObrazyParams::STATES), "0");
  EXPECT_TRUE(model->states()->wasNoteSaved(ObrazZoom::NOTE, "a"));
  EXPECT_TRUE(visible("wydarcie"));
  hold(StockMap::NOZE);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:zimaObrazFragmentMiecza");

  // The same screen refuses a second cut; the plain painting cannot be cut at all.
  open(65, 2, false);
  hold(StockMap::NOZE);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:zimaObrazNozeNie");
  // This is the second cut in all, one on each of two screens, so the close-up must stay open.
  open(66, 1);
  hold(StockMap::NOZE);
  tapPainting();
  EXPECT_FALSE(heardHide());
  open(67, 1);
  hold(StockMap::NOZE);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:zimaWszystkieObrazyWyciete");
  EXPECT_TRUE(heardHide());
  EXPECT_EQ(model->states()->getStockState(StockMap::PEDZLE), 0);
  EXPECT_TRUE(model->states()->wasAchievementSaved(AchievementMap::ACH_20_CRITIC));
  // The first 30 characters cover 13 digits, a colon, 10 digits, a colon and 5 more digits, enough
  // to show the one cut made on each of the three screens.
  EXPECT_EQ(saved(ObrazyParams::STATES).substr(0, 30), "3000000000000:2000000000:20000");
}

TEST_F(PicturesTest, OtherItemsAndAMissingAssetChangeNothing) {
  startLater();
  open(65, 1);
  hold(StockMap::WAJCHA);
  tapPainting();
  EXPECT_EQ(lastComment(), "global:niePasuje");
  // A missing asset: nothing shown, nothing seen.
  zoom->dispose();
  // Built by hand because open() would supply an asset. The map is emptied before start(), so the
  // lookup for screen 66 finds nothing.
  zoom = std::make_shared<ObrazZoom>();
  zoom->setModel(model);
  zoom->setScreenVO(std::dynamic_pointer_cast<ScreenVO>(model->getScreenVO(66, "zoom", 1)));
  zoom->setScreenParent(screens->layer);
  screens->external.clear();
  zoom->start();
  // The single 1 comes from opening painting 1 on screen 65 above; the digit for screen 66 stays
  // 0.
  EXPECT_EQ(saved(ObrazyParams::SEEN), "1000000000000:0000000000:00000000000000000:0000000000000");
  const auto before = dialogs->comments.size();
  tapPainting();
  EXPECT_EQ(dialogs->comments.size(), before);
}

}  // namespace
}  // namespace umbrakor::game
