/*
 * Checks how the navigation layer stacks, places, fades and blocks its buttons as the game moves
 * between the menu, screens and zooms. A test first builds the layer for a visible area, then
 * enters a state, which sets the current screen and the game state before it asks the layer to
 * update. The results are read from the order of the layer's children and from the buttons' own
 * properties. Taps are checked at the other end, as events on a bus that the test shares with the
 * layer.
 */
#include "game/view/components/NavigationContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/events/GameEvent.h"
#include "game/events/GameSoundEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/params/GameStates.h"
#include "game/params/ScreenSize.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/vobjects/ConfigVO.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/display/Sprite.h"

namespace umbrakor::game {
namespace {

// Screen size and game state are static, so they are reset before and after each test. The
// vignette joins the layer ahead of the buttons, which are then sorted below or above it.
class NavigationTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ScreenSize::resetForTests();
    GameStates::resetForTests();
    model = &startModel();
    bus = std::make_shared<runtime::EventDispatcher>();
    nav = std::make_shared<NavigationContainer>();
    vignette = std::make_shared<runtime::Sprite>();
    nav->addChild(vignette);
  }
  void TearDown() override {
    nav.reset();
    GameStates::resetForTests();
    ScreenSize::resetForTests();
    GameFixture::TearDown();
  }

  // Both rectangles must be set before init, so that the layer finds the area it has to fit its
  // buttons to.
  void build(Rect visibleArea = {0, 0, 1024, 768}) {
    ScreenSize::visibleScreenSize = visibleArea;
    ScreenSize::fullScreenSourceRect = visibleArea;
    buttons = {std::make_shared<CoreTapButton>(), std::make_shared<CoreTapButton>(),
               std::make_shared<CoreTapButton>(), std::make_shared<CoreTapButton>(),
               std::make_shared<CoreTapButton>()};
    nav->init(model, bus.get(), buttons);
  }
  // A negative zoom picks the screen itself, any other value one of its zooms. The config and the
  // state must both be set before updateState, because the arrangement depends on the two
  // together: a zoom of screen 0 gets no options button, a zoom of screen 2 does.
  void enter(int state, int screen, int zoom = -1) {
    model->config()->currentScreen = std::dynamic_pointer_cast<ScreenVO>(
        zoom < 0 ? model->getScreenVO(screen) : model->getScreenVO(screen, "zoom", zoom));
    GameStates::setState(state);
    nav->updateState();
  }
  /// The layer's children from the bottom, named by role.
  std::vector<std::string> stack() const {
    std::vector<std::string> out;
    for (int i = 0; i < nav->numChildren(); ++i) {
      const auto* child = nav->getChildAt(i).get();
      if (child == vignette.get()) out.emplace_back("vignette");
      if (child == buttons.bag.get()) out.emplace_back("bag");
      if (child == buttons.notepad.get()) out.emplace_back("notepad");
      if (child == buttons.arrow.get()) out.emplace_back("arrow");
      if (child == buttons.options.get()) out.emplace_back("options");
    }
    return out;
  }

  GameModel* model = nullptr;
  std::shared_ptr<runtime::EventDispatcher> bus;
  std::shared_ptr<NavigationContainer> nav;
  std::shared_ptr<runtime::Sprite> vignette;
  NavigationContainer::Buttons buttons;
};

using Stack = std::vector<std::string>;

TEST_F(NavigationTest, EachStateArrangesItsButtons) {
  build({-171, 0, 1366, 768});
  nav->setNotepadVisible(true);
  enter(GameStates::MENU, 0);
  EXPECT_EQ(stack(), Stack{"vignette"});
  enter(GameStates::ZOOM_SCREEN, 2, 1);
  EXPECT_EQ(stack(), (Stack{"arrow", "vignette", "bag", "notepad", "options"}));
  // The visible right edge is -171 + 1366 = 1195, and the button keeps 10 away from it.
  EXPECT_EQ(buttons.options->x(), 1195 - 10);
  EXPECT_EQ(buttons.options->y(), 10);
  enter(GameStates::SCREEN, 4);
  EXPECT_EQ(stack(), (Stack{"vignette", "options"})) << "the end screen keeps only the options";
  enter(GameStates::ZOOM_SCREEN, 0, 1);
  EXPECT_EQ(stack(), (Stack{"arrow", "vignette", "bag", "notepad"}))
      << "the menu's zooms show no options button";
  nav->setNotepadVisible(false);
  enter(GameStates::SCREEN, 1);
  EXPECT_EQ(stack(), (Stack{"vignette", "bag", "options"}));
}

TEST_F(NavigationTest, TheBagKeepsClearOfTheVisibleRightEdge) {
  struct Case {
    Rect visibleArea;
    double x;
  };
  // The right edges are 1195, 1127 and 1024. The bag stands 30 inside the last two, at 1097 and
  // 994, but 71 inside the widest, at 1124. The notepad goes left no further than -100, even where
  // the area starts at -171.
  for (const Case& c : {Case{{-171, 0, 1366, 768}, 1124}, Case{{-103, 0, 1230, 768}, 1097},
                        Case{{0, 0, 1024, 768}, 994}}) {
    // A new layer with new buttons for each case, so no position carries over from the one before.
    nav = std::make_shared<NavigationContainer>();
    build(c.visibleArea);
    enter(GameStates::SCREEN, 1);
    EXPECT_EQ(buttons.bag->x(), c.x) << c.visibleArea.width;
    EXPECT_EQ(buttons.bag->y(), 768 - 5);
    EXPECT_EQ(buttons.notepad->x(), c.visibleArea.x < -100 ? -100 : 0);
  }
}

TEST_F(NavigationTest, HiddenButtonsStayHiddenThroughStateUpdates) {
  build();
  nav->hideNavigation();
  // Two state updates follow the hiding, since each rearranges the buttons and could bring them
  // back into view. Showing them again needs no further update.
  enter(GameStates::SCREEN, 1);
  enter(GameStates::ZOOM_SCREEN, 1, 1);
  EXPECT_FALSE(buttons.bag->visible());
  EXPECT_FALSE(buttons.arrow->visible());
  EXPECT_TRUE(buttons.options->visible());
  nav->showNavigation();
  EXPECT_TRUE(buttons.bag->visible());
}

TEST_F(NavigationTest, TransparencyFadesAndSwitchesInput) {
  build();
  enter(GameStates::ZOOM_SCREEN, 1, 1);
  // Half faded, the bag still takes input; only at 0 is it switched off as well.
  nav->setNavigationTransparency(0.5, false);
  EXPECT_FLOAT_EQ(buttons.bag->alpha(), 0.5F);
  EXPECT_FLOAT_EQ(buttons.notepad->alpha(), 0.5F);
  EXPECT_TRUE(buttons.bag->enabled());
  nav->setNavigationTransparency(0, false);
  EXPECT_FALSE(buttons.bag->enabled());
  EXPECT_FLOAT_EQ(buttons.arrow->alpha(), 1) << "the arrow needs the all flag";
  EXPECT_TRUE(buttons.arrow->enabled());
  EXPECT_FLOAT_EQ(buttons.options->alpha(), 1) << "the options button is never faded";
}

TEST_F(NavigationTest, TheFirstNoteBringsTheNotepadButtonOnce) {
  build();
  enter(GameStates::SCREEN, 1);
  nav->showNotePadButton(false);
  EXPECT_EQ(stack().back(), "notepad");
  // Moves the button to a place the layer would not choose. If the second call placed it again, y
  // would no longer be 0.
  buttons.notepad->setY(0);
  nav->showNotePadButton(false);
  EXPECT_EQ(buttons.notepad->y(), 0) << "a second call changes nothing";
  nav->setNotepadVisible(false);  // the game was reset
  EXPECT_EQ(stack().back(), "notepad") << "stays until the next state update";
  enter(GameStates::SCREEN, 1);
  EXPECT_EQ(stack(), (Stack{"vignette", "bag", "options"}));
}

TEST_F(NavigationTest, TheOpenNotepadGreysTheOtherButtons) {
  build();
  nav->setNotepadVisible(true);
  enter(GameStates::ZOOM_SCREEN, 1, 1);
  // Opening lifts the notepad above the options button, which otherwise lies on top. The others
  // are held back in different ways: the bag by its mouse flag, the arrow by its enabled flag.
  // Hiding the notepad must undo each of them.
  nav->addNotepad();
  EXPECT_EQ(stack(), (Stack{"arrow", "vignette", "bag", "options", "notepad"}));
  EXPECT_FALSE(buttons.bag->mouseEnabled());
  EXPECT_FLOAT_EQ(buttons.options->alpha(), 0.25F);
  EXPECT_FALSE(buttons.arrow->enabled());
  EXPECT_TRUE(buttons.notepad->mouseEnabled());
  nav->hideNotepad();
  EXPECT_TRUE(buttons.bag->mouseEnabled());
  EXPECT_FLOAT_EQ(buttons.options->alpha(), 1);
  EXPECT_TRUE(buttons.arrow->enabled());
}

TEST_F(NavigationTest, TapsBecomeBusRequests) {
  build();
  std::vector<std::string> sent;
  for (const char* type : {ZoomScreenEvent::HIDE_ZOOM_SCREEN, GameEvent::SHOW_POPUP,
                           GameEvent::SHOW_INDEX, GameSoundEvent::PLAY_SOUND}) {
    bus->addEventListener(type, {}, [&sent](runtime::Event& e) { sent.push_back(e.type()); });
  }
  // Calls the handler directly, past the hit test and the button's own checks. So it is the layer
  // itself that has to ignore the second tap on the thumbs. The cast throws if a button is not a
  // tap button.
  auto tap = [](const std::shared_ptr<CoreButton>& b) {
    auto& button = dynamic_cast<CoreTapButton&>(*b);
    button.onTapFunction(button);
  };
  tap(buttons.arrow);
  tap(buttons.options);
  tap(buttons.thumbs);
  tap(buttons.thumbs);  // inactive now: ignored
  EXPECT_EQ(sent, (std::vector<std::string>{"hideZoomScreen", "showPopup", "showIndex",
                                            "GSE.playSound"}));
  EXPECT_FALSE(buttons.arrow->enabled()) << "a second tap on the arrow does nothing";
  // Opening the index made the layer inactive; this event on the shared bus makes it active again.
  GameEvent unblock(GameEvent::UNBLOCK_NAVIGATION);
  bus->dispatchEvent(unblock);
  EXPECT_TRUE(nav->active());
}

}  // namespace
}  // namespace umbrakor::game
