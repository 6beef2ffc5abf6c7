/*
 * Checks the index of screen thumbnails in two parts: the arithmetic that maps points to cells,
 * and the panel that slides in, marks the current screen and reports a choice. The panel tests
 * record what it sends on a bus and compare the whole list, so an extra or misplaced event fails
 * them too. The slides need simulated time to finish, and a choice is reported only on the frame
 * after the press.
 */
#include "game/view/components/ScreenIndex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/control/FrameController.h"
#include "game/events/GameEvent.h"
#include "game/events/GameSoundEvent.h"
#include "game/model/GameModel.h"
#include "game/params/InteractiveParams.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/vorgath/UiFixture.h"
#include "game/vobjects/ConfigVO.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::game {
namespace {

// Cells are 102 wide and 85 high, ten to a row, and the first row starts at y -17. A point on a
// shared edge belongs to the cell before it: 102, 100 is column 0 of row 1, so 10, not 11.
// Likewise 1024, 663 gives 79. The largest index does not cap this result; it is what the bonus
// cell at the bottom left returns.
TEST(ScreenIndexGrid, PressPointsMapToScreenIndexes) {
  struct Case {
    Point at;
    std::optional<int> index;
  };
  const std::vector<Case> cases{{{50, 40}, 0},    {{500, 40}, 4},   {{520, 40}, 5},
                                {{102, 100}, 10}, {{50, 700}, 4},   {{300, 700}, {}},
                                {{1030, 40}, {}}, {{212, 700}, {}}, {{22, 668}, 4},
                                {{0, -17}, 0},    {{1024, 663}, 79}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenIndex::indexAt(c.at, 4), c.index) << c.at.x << "," << c.at.y;
  }
}

TEST(ScreenIndexGrid, CellsStopAtTheLargestIndex) {
  EXPECT_EQ(ScreenIndex::getThumbRectByID(3, 4), (Rect{306, -17, 102, 85}));
  // The last column starts at 9 * 102 = 918 and is 4 wider, so that it reaches 1024.
  EXPECT_EQ(ScreenIndex::getThumbRectByID(9, 9), (Rect{918, -17, 106, 85}));
  EXPECT_EQ(ScreenIndex::getThumbRectByID(5, 4), Rect{});
}

class ScreenIndexTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // A static limit, lower than the ten screens of the config, so tests can go past it; TearDown
    // sets it back to 0.
    GameModel::MAX_SCREEN_INDEX = 4;
    FrameController::getInstance().init(&stage());
    model->config()->screenCount = 10;
    marker = std::make_shared<runtime::Shape>();
    marker->addRect({0, 0, 40, 20}, 0xFFFFFF);
    close = std::make_shared<CoreTapButton>();
    index = std::make_shared<ScreenIndex>(marker, close);
    for (const char* type :
         {GameEvent::INDEX_VISIBLE, GameEvent::UNBLOCK_NAVIGATION, GameEvent::BLOCK_NAVIGATION,
          GameEvent::UPDATE_NAVIGATION_STATE, GameEvent::NEW_INDEX_SELECTED, GameEvent::SHOW_INDEX,
          GameEvent::INDEX_HIDDEN, GameSoundEvent::PLAY_SOUND}) {
      bus.addEventListener(type, {}, [this](runtime::Event& e) { sent.push_back(e.type()); });
    }
    index->init(model, &bus);
    stage().addChild(index);
  }
  void TearDown() override {
    stage().removeChild(*index);
    index.reset();
    GameModel::MAX_SCREEN_INDEX = 0;
    UiFixture::TearDown();
  }
  // Sends the press straight to the index with its coordinates, without a hit test.
  void pressAt(Point at) {
    runtime::MouseEvent down(InteractiveParams::DOWN, true, static_cast<float>(at.x),
                             static_cast<float>(at.y));
    index->dispatchEvent(down);
  }
  void open(int current) {
    model->config()->setScreenIndex(current);
    index->show();
    run(1);
  }

  runtime::EventDispatcher bus;
  std::shared_ptr<runtime::Shape> marker;
  std::shared_ptr<CoreTapButton> close;
  std::shared_ptr<ScreenIndex> index;
  std::vector<std::string> sent;
};

using Events = std::vector<std::string>;

TEST_F(ScreenIndexTest, SlidesInMarksTheScreenAndSelectsOnce) {
  open(2);
  EXPECT_EQ(index->y(), 0);
  EXPECT_EQ(sent, (Events{"indexVisible", "unblockNavigation", "updateNavState"}));
  EXPECT_EQ(marker->parent(), index.get());
  // Cell 2 starts at 204, and the 40-wide marker is centred in its 102: 204 + 31 = 235.
  EXPECT_EQ(marker->x(), 204 + (102 - 40) / 2);
  sent.clear();
  pressAt({520, 40});  // index 5: beyond the demo's screens
  frame();
  EXPECT_TRUE(sent.empty());
  pressAt({50, 700});  // the bonus cell
  // The sound goes out with the press itself, the other two events only once a frame has run.
  EXPECT_EQ(sent, Events{"GSE.playSound"});
  frame();
  EXPECT_EQ(sent, (Events{"GSE.playSound", "blockNavigation", "newIndexSelected"}));
  EXPECT_EQ(index->newIndexID(), 4);
  EXPECT_EQ(marker->rotation(), 90) << "the last screen's marker lies turned";
  sent.clear();
  pressAt({50, 40});
  close->onTapFunction(*close);
  frame();
  EXPECT_TRUE(sent.empty()) << "after a selection presses and the close button do nothing";
}

TEST_F(ScreenIndexTest, ClosesAndSlidesAway) {
  open(9);
  EXPECT_EQ(marker->parent(), nullptr) << "no marker above the largest index";
  sent.clear();
  close->onTapFunction(*close);
  EXPECT_EQ(sent, Events{"showIndex"});
  // The close button only asks, through showIndex; hiding is a separate call, which the test makes
  // itself.
  index->hide();
  run(1);
  EXPECT_EQ(sent, (Events{"showIndex", "blockNavigation", "unblockNavigation", "indexHidden"}));
  EXPECT_EQ(index->y(), -768);
}

}  // namespace
}  // namespace umbrakor::game
