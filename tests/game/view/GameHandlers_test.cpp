/*
 * Sends events over a private bus to GameHandlers and checks what they do to the stock, the game
 * state, the save and the rating. SetUp puts two recording controllers into the model, builds the
 * handlers on it with freeze and restore callbacks that count, and listens on the same bus for the
 * zoom closings they send. A test calls send() and then reads the counters, the model or the
 * stored finish callback. GameStates is static, so it is reset on both sides of a test.
 */
#include "game/view/GameHandlers.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "game/events/GameEvent.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IRateController.h"
#include "game/params/GameStates.h"
#include "game/view/buttons/CoreButton.h"
#include "game/view/components/NavigationContainer.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/Notepad.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

/// Keeps the finish callback of the finding sentence, so a test decides when it has gone.
class SentenceDialogs : public IDialogController {
 public:
  void showStockComment(int, Callback onFinish, double) override { finish = std::move(onFinish); }
  void resetCompletedDialogs() override { ++resets; }
  void showDialog(const DialogRef&, Callback, StepCallback, const std::string&, const Value&, bool,
                  bool) override {}
  void hideDialog() override {}
  [[nodiscard]] int dialogTextIndex() const override { return 0; }
  [[nodiscard]] ClipPtr dialogCharacterClip() const override { return nullptr; }
  [[nodiscard]] bool isDialogInProgress() const override { return false; }
  [[nodiscard]] bool wasDialogCompleted(const std::string&, const std::string&) const override {
    return false;
  }
  [[nodiscard]] bool wasCurrentDialogCompleted() const override { return false; }
  void removeDialog() override {}
  void showComment(const Value&, bool, Callback, int, double, const Value&, const std::string&,
                   bool) override {}
  void setCommentsBlocked(bool) override {}
  [[nodiscard]] bool commentsBlocked() const override { return false; }
  std::string getComment(const Value&, bool, const Value&, int) override { return ""; }
  XmlList getCommentXMLList(const std::string&, const Value&) override { return {}; }
  XmlList getDialogXMLList(const std::string&, const Value&) override { return {}; }
  void stopComment() override {}
  void disposeComment() override {}
  void hideComment() override {}
  std::string getStockName(int) override { return ""; }
  void loadDialogsXML(const std::string&, Callback) override {}
  std::string getCutsceneText(const Value&, const Value&) override { return ""; }
  XmlList getExtraTextsXMLList(const std::string&) override { return {}; }

  // Empty until a finding asks for its sentence, so a test can check that the request came before
  // it calls this.
  Callback finish;
  int resets = 0;
};

// Counts the requests for a rating; its other methods do nothing.
class CountingRater : public IRateController {
 public:
  bool init(bool, runtime::EventDispatcher*, const std::string&) override { return true; }
  void start() override {}
  void rate() override { ++rates; }
  void dispose() override {}
  void updateLanguage() override {}
  int rates = 0;
};

class GameHandlersTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameStates::resetForTests();
    dialogs = std::make_shared<SentenceDialogs>();
    model->setDialogController(dialogs);
    rater = std::make_shared<CountingRater>();
    model->rateBoxController = rater;
    nav = std::make_shared<NavigationContainer>();
    NavigationContainer::Buttons buttons;
    // The cast gives null when the library symbol is not classed as a CoreButton, so the container
    // would be set up without that button.
    buttons.bag = std::dynamic_pointer_cast<CoreButton>(InterfaceLibrary::make("Zasobnik"));
    buttons.notepad =
        std::dynamic_pointer_cast<CoreButton>(InterfaceLibrary::make("VorgathNotepadButton"));
    nav->init(model, &bus, buttons);
    stage().addChild(nav);
    // The handlers get the model by reference and both lambdas capture the fixture, so TearDown
    // drops the handlers before the base fixture goes.
    handlers = std::make_shared<GameHandlers>(
        *model, nav, [this] { ++freezes; }, [this] { ++restores; });
    handlers->listen(bus);
    // Counts on the same bus the handlers listen to, so a closing they send themselves is seen
    // here.
    bus.addEventListener(ZoomScreenEvent::HIDE_ZOOM_SCREEN, {},
                         [this](runtime::Event&) { ++zoomsLeft; });
  }
  void TearDown() override {
    // The notepad cancels its loads when it goes, so it must go while the queue stands.
    if (const auto& notepad = handlers->notepad(); notepad && notepad->parent()) {
      notepad->parent()->removeChild(*notepad);
    }
    // The handlers go before the container they were given, and one frame runs before the states
    // are reset.
    handlers.reset();
    stage().removeChild(*nav);
    nav.reset();
    frame();
    GameStates::resetForTests();
    UiFixture::TearDown();
  }
  // Lets a test pass a temporary: inside the function the event has a name and binds as an lvalue,
  // and it lives until the dispatch returns.
  void send(runtime::Event&& event) { bus.dispatchEvent(event); }

  runtime::EventDispatcher bus;
  std::shared_ptr<SentenceDialogs> dialogs;
  std::shared_ptr<CountingRater> rater;
  std::shared_ptr<NavigationContainer> nav;
  std::shared_ptr<GameHandlers> handlers;
  int freezes = 0;
  int restores = 0;
  int zoomsLeft = 0;
};

TEST_F(GameHandlersTest, ItemsAreFoundAndUsedOncePerOrderLetter) {
  auto& states = *model->states();
  send(StockElementEvent(StockElementEvent::ELEMENT_FOUND, 3, "ab", "", false, 3));
  EXPECT_EQ(states.getStockState(3), 3);
  EXPECT_EQ(zoomsLeft, 0);
  // One use is taken per order letter: "ab" brings the state from 3 to 3 - 2 = 1. The use without
  // letters below still takes one, 1 - 1 = 0.
  send(StockElementEvent(StockElementEvent::ELEMENT_USED, 3, "ab"));
  EXPECT_EQ(states.getStockState(3), 1) << "two letters, two uses";
  send(StockElementEvent(StockElementEvent::ELEMENT_USED, 3));
  EXPECT_EQ(states.getStockState(3), 0);
}

TEST_F(GameHandlersTest, AFindingThatClosesTheZoomWaitsForItsSentence) {
  // The closing is tied to the finish callback: the count stays 0 after the event and becomes 1
  // when the test calls finish itself.
  send(StockElementEvent(StockElementEvent::ELEMENT_FOUND, 4, "", "hideZoom"));
  EXPECT_EQ(zoomsLeft, 0);
  ASSERT_TRUE(dialogs->finish);
  dialogs->finish();
  EXPECT_EQ(zoomsLeft, 1);
}

TEST_F(GameHandlersTest, TheNotepadOpensOnceAndRestoresOnlyAPlayingScreen) {
  // The state the notepad is opened from, and how often the screen must be restored when it
  // closes.
  struct Case {
    int before;
    int restores;
  };
  for (const Case& c : {Case{GameStates::ZOOM_SCREEN, 1}, Case{GameStates::MENU, 1},
                        Case{GameStates::CUTSCENE, 0}}) {
    // The same handlers serve all three cases, so the counters start again from zero.
    freezes = restores = 0;
    GameStates::setState(c.before);
    send(GameEvent(GameEvent::NOTE_SHOW_PANEL));
    // Arrives while the state is already NOTEPAD. Were it to note the state again, closing would
    // lead back to NOTEPAD instead of the state before, and the last check would fail.
    send(GameEvent(GameEvent::NOTE_SHOW_PANEL));
    EXPECT_EQ(freezes, 1) << "a second opening does nothing";
    EXPECT_EQ(GameStates::state(), GameStates::NOTEPAD);
    EXPECT_EQ(handlers->notepad()->parent(), nav.get());
    send(GameEvent(GameEvent::NOTE_HIDE_PANEL));
    // A cutscene gets its state back but no restore call, while a zoom and the menu get both.
    EXPECT_EQ(restores, c.restores) << c.before;
    EXPECT_EQ(GameStates::state(), c.before);
  }
}

TEST_F(GameHandlersTest, TheGameEndEmptiesTheProgressKeepsSettingsAndAsksForARating) {
  auto& states = *model->states();
  states.setConfigParam("music", "0.50");
  states.setConfigParam("help", "1");
  states.stockFound(5);
  states.setScreenID(2);
  send(GameEvent(GameEvent::GAME_FINISHED));
  EXPECT_EQ(states.getConfigParam("music"), "0.50");
  // The parameter is optional, so a missing flag and an empty one both pass.
  EXPECT_EQ(states.getConfigParam("help").value_or(""), "")
      << "the help flag goes with the progress";
  EXPECT_FALSE(states.isStockFound(5));
  EXPECT_EQ(dialogs->resets, 1);
  EXPECT_EQ(rater->rates, 1);
  // The screen was set to 2 above, so a 0 in the saved text shows that the emptied progress was
  // also written out, not just changed in memory.
  const std::string saved = saveText();
  EXPECT_NE(saved.find("screenID=\"0\""), std::string::npos) << saved;
  // A direct request adds to the one made by the game end, hence 2.
  send(GameEvent(GameEvent::RATE_GAME));
  EXPECT_EQ(rater->rates, 2);
}

}  // namespace
}  // namespace umbrakor::game
