/*
 * Checks how the game model starts up, looks up screen records, makes parameter records on demand
 * and picks the factory for a screen slot. Most cases start the model through the shared fixture
 * and then question it directly, while one hands over a screen list before the start and one feeds
 * it a broken document. Factories and fakes record what was called, so no real screen or
 * navigation has to be built.
 */
#include "game/model/GameModel.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/control/AccController.h"
#include "game/interaction/StateController.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IWinieta.h"
#include "game/model/Containers.h"
#include "game/params/CutsceneParams.h"
#include "game/params/StockMap.h"
#include "game/utils/SingletonError.h"
#include "runtime/core/LoadError.h"

namespace umbrakor::game {

namespace {

class Model : public testing::GameFixture {};

TEST_F(Model, InitMakesTheControllersAndStartsOnTheMenu) {
  auto& model = startModel();
  EXPECT_TRUE(model.states());
  EXPECT_TRUE(model.accelerometer());
  EXPECT_TRUE(model.frameController);
  ASSERT_TRUE(model.containers());
  EXPECT_TRUE(model.containers()->screen);
  EXPECT_FALSE(model.navigation()) << "absent until the shell sets its layer";
  EXPECT_EQ(model.currentScreenVO(), model.getScreenVO(0));
  EXPECT_EQ(model.currentScreenType(), "menu");
  EXPECT_EQ(model.doorOutID(), "");
  EXPECT_EQ(model.registeredClasses().size(), 25U);
  EXPECT_EQ(model.registeredClasses().front().name, "ClipBox");
  EXPECT_NE(model.configXML()->root().child("sounds"), pugi::xml_node());
  // startModel has already created the one instance, so direct construction must throw.
  EXPECT_THROW(GameModel(), SingletonError);
  // The exception is caught by hand to compare its text. This block would pass if nothing were
  // thrown; the EXPECT_THROW above covers that case.
  try {
    GameModel second;
  } catch (const SingletonError& e) {
    EXPECT_STREQ(e.what(), "Singleton \"GameModel\" może mieć tylko jedną instancję!");
  }
}

TEST_F(Model, ScreenRecordsAreFoundByTypeAndZoomNumber) {
  auto& model = startModel();
  EXPECT_EQ(model.getScreenVO(2, "zoom", 3)->name(), "oczy_czaszek");
  EXPECT_EQ(model.getScreenVO(2, "zoom", 3)->id(), 3);
  // Index, type and zoom number must all fit. Leaving out the number does not fall back to some
  // zoom of that screen, and an index past the list, such as 40, gives an empty result instead of
  // an error.
  EXPECT_FALSE(model.getScreenVO(2, "zoom"));
  EXPECT_FALSE(model.getScreenVO(2, "menu"));
  EXPECT_FALSE(model.getScreenVO(3, "intro"));
  EXPECT_FALSE(model.getScreenVO(3, "zoom", 9));
  EXPECT_FALSE(model.getScreenVO(40));
  EXPECT_EQ(model.getScreenVO(0)->type(), "menu");
  EXPECT_EQ(model.getNoteXML("s01_list").attribute("url").as_string(),
            std::string("s01_list.webp"));
  EXPECT_FALSE(model.getNoteXML("nothing"));
}

TEST_F(Model, LazyRecordsAreMadeOnceAndAgainAfterBeingDropped) {
  auto& model = startModel();
  auto* params = model.cutsceneParams();
  EXPECT_EQ(model.cutsceneParams(), params);
  params->image = "x";
  params->textColor = 1;
  // clear resets the fields of the existing record, while setting nullptr further down drops the
  // record, so the next access makes a new one with default values.
  params->clear();
  EXPECT_FALSE(params->image);
  EXPECT_EQ(params->textColor, CutsceneParams::DEFAULT_TEXT_COLOR);
  model.setCutsceneParams(nullptr);
  EXPECT_EQ(model.cutsceneParams()->bgColor, CutsceneParams::DEFAULT_BG_COLOR);
  model.screenParams()["a"] = 1.0;
  EXPECT_EQ(model.screenParams().size(), 1U);
  model.setScreenParams(std::nullopt);
  EXPECT_TRUE(model.screenParams().empty());
}

// The first list arrives before the configuration is loaded, so its size of 201 has to be kept and
// applied during the start. The second replaces the count immediately with 3.
TEST_F(Model, TheScreenListBoundsTheIndexBeforeAndAfterInit) {
  auto& early = GameModel::getInstance();
  early.setScreensList(std::vector<ScreenClassEntry>(201));
  auto& model = startModel();
  EXPECT_EQ(model.config()->screenCount, 201U);
  model.setScreensList(std::vector<ScreenClassEntry>(3));
  EXPECT_EQ(model.config()->screenCount, 3U);
}

TEST_F(Model, SlotTwentyStandsInForItsLampVariantUntilTheLampIsUsed) {
  auto& model = startModel();
  int made = -1;
  // Size 202 makes 201 the last valid index, which is the lamp variant of slot 20.
  std::vector<ScreenClassEntry> list(202);
  for (int slot : {7, 20, 201}) {
    // Each factory writes its slot number and returns a null screen, so made tells which factory
    // the model ran. It is captured by reference, and the copies stored in the list still write to
    // the same variable.
    list[static_cast<std::size_t>(slot)].screen = [&made, slot] {
      made = slot;
      return std::shared_ptr<ScreenCore>();
    };
  }
  // Zoom 0 has an empty factory and zoom 1 reports 71, which separates an empty zoom entry from an
  // index past the end.
  list[7].zoom = {nullptr, [&made] {
                    made = 71;
                    return std::shared_ptr<ScreenCore>();
                  }};
  model.setScreensList(list);
  const auto slotMade = [&](int index) {
    // Resetting to -1 first keeps an earlier result from passing as this one when no factory runs.
    made = -1;
    (void)model.getScreenClass(index);
    return made;
  };
  EXPECT_EQ(slotMade(20), 201);
  model.statesController->stockFound(StockMap::LAMPA_NAFTOWA);
  EXPECT_EQ(slotMade(20), 201) << "found but not used";
  // Using the lamp switches slot 20 from factory 201 to its own; finding it was not enough.
  model.statesController->stockUsed(StockMap::LAMPA_NAFTOWA);
  EXPECT_EQ(slotMade(20), 20);
  EXPECT_EQ(slotMade(7), 7);
  EXPECT_EQ(slotMade(8), -1) << "an empty slot makes nothing";
  made = -1;
  (void)model.getScreenZoomClass(7, 1);
  EXPECT_EQ(made, 71);
  made = -1;
  (void)model.getScreenZoomClass(7, 0);
  (void)model.getScreenZoomClass(7, 5);
  // Neither the empty zoom 0 nor the missing zoom 5 ran a factory, and neither raised an error.
  EXPECT_EQ(made, -1);
}

class FakeWinieta : public IWinieta {
 public:
  void setState(int value) override { value_ = value; }
  [[nodiscard]] int state() const override { return value_; }

 private:
  // Starts at -1 so that a state of 1 can only come from the model's call.
  int value_ = -1;
};

// One object is both a display sprite and a navigation container. The methods do nothing because
// the test only compares its pointer with the one the model returns.
class FakeNavigation : public runtime::Sprite, public INavigationContainer {
 public:
  void hideNavigation() override {}
  void showNavigation() override {}
  void setNavigationTransparency(double, bool, bool) override {}
};

TEST_F(Model, VignetteAndNavigationAreReachedOnceTheShellSetsThem) {
  auto& model = startModel();
  // Without a vignette the call reports false and does nothing else that the test relies on; true
  // means that the state was passed on.
  EXPECT_FALSE(model.setWinietaState(1));
  auto winieta = std::make_shared<FakeWinieta>();
  model.setWinieta(winieta);
  EXPECT_TRUE(model.setWinietaState(1));
  EXPECT_EQ(winieta->state(), 1);
  auto navigation = std::make_shared<FakeNavigation>();
  model.containers()->navigation = navigation;
  EXPECT_EQ(model.navigation(), navigation.get());
}

TEST_F(Model, AFaultyPackagedDocumentStopsTheStart) {
  // The inner screen element is not closed, so the XML is not well formed and loading fails with
  // LoadError during the start.
  const auto folder = configWithScreens("<screens><screen></screens>");
  EXPECT_THROW(startModel(folder), runtime::LoadError);
}

}  // namespace
}  // namespace umbrakor::game
