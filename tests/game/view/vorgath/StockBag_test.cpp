// The inventory bag on the navigation layer, driven by a finger through the real hit test: the
// finger never hovers, so every pick relies on "over" being brought up to date at the press.

#include <gtest/gtest.h>

#include "game/control/DialogController.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameSoundEvent.h"
#include "game/interaction/IStateController.h"
#include "game/model/Containers.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/StockBag.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace umbrakor::game::testing {
namespace {

// The bag's position and a point on its body: 65 left and 70 up gives (929, 693).
constexpr Point kBagAt{994, 763};
constexpr Point kBagTap{kBagAt.x - 65, kBagAt.y - 70};

// Puts a real bag and dialog controller on the interface fixture. Tests fill the store, work the
// bag by taps, and compare the store, the column, the name plate and the sounds played.
class StockBagTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    dialogs = std::make_shared<DialogController>(model->containers()->dialogs, model);
    model->setDialogController(dialogs);
    // The dialogs are loaded before the bag is made, as the plate is compared with the item names
    // they hold.
    dialogs->loadDialogsXML("en");
    run(0.05);
    bag = InterfaceLibrary::make<StockBag>(StockBag::SYMBOL);
    ASSERT_TRUE(bag);
    bag->startPosition(static_cast<int>(kBagAt.x), static_cast<int>(kBagAt.y));
    navigation->addChild(bag);
    frame();
    GameDispatcher::getInstance().addEventListener(
        GameSoundEvent::PLAY_SOUND, {}, [this](runtime::Event& event) {
          // Names are kept in the order played, so a test can compare whole sequences; other
          // events are passed over.
          if (auto* sound = dynamic_cast<GameSoundEvent*>(&event)) sounds.push_back(sound->name);
        });
  }
  // The bag and the dialogs are released before the base fixture takes down the model they were
  // built on.
  void TearDown() override {
    bag.reset();
    dialogs.reset();
    UiFixture::TearDown();
  }
  IStateController& store() { return *model->states(); }
  void hold(std::initializer_list<int> ids) {
    for (int id : ids) store().stockFound(id);
  }
  /// Opens the bag and waits for its column to settle.
  void open() {
    tap(kBagTap);
    run(0.6);
  }
  // Gives the stage position of an item in the open column. An item that is not there marks the
  // test as failed but does not stop it, and a default point comes back.
  Point pictureOf(int id) {
    for (const auto& picture : bag->column()) {
      if (picture->id == id) {
        const auto at = picture->localToGlobal({0, 0});
        return {at.x, at.y};
      }
    }
    ADD_FAILURE() << "no picture of item " << id;
    return {};
  }
  // Press and release fall on the same point with no move before them, which is how a finger
  // arrives.
  void choose(int id) {
    const Point at = pictureOf(id);
    press(at);
    release(at);
    frame();
  }
  // A hidden plate reads as empty, the same as a missing one, so tests need not tell the two
  // apart.
  [[nodiscard]] std::string plate() const {
    auto name = bag->childAs<runtime::MovieClip>("name_mc");
    auto field = name ? name->childAs<runtime::TextField>("name_txt") : nullptr;
    return field && name->visible() ? field->text() : "";
  }

  std::shared_ptr<DialogController> dialogs;
  std::shared_ptr<StockBag> bag;
  std::vector<std::string> sounds;
};

constexpr const char* kOpening = "interfejs_otwieranie_torby";
constexpr const char* kClosing = "interfejs_zamykanie_torby";

TEST_F(StockBagTest, AFingerThatNeverHoversChoosesAnItem) {
  hold({4, 5});
  open();
  // Frame 2 is the open bag and frame 1 the closed one, here and in the tests below.
  EXPECT_EQ(bag->currentFrame(), 2);
  ASSERT_EQ(bag->column().size(), 2U);
  shot("bag_open");
  choose(5);
  EXPECT_EQ(store().stockSelectedID(), 5);
  ASSERT_TRUE(bag->selectedElement());
  EXPECT_EQ(bag->selectedElement()->parent(), bag.get()) << "it rides on the bag";
  // Choosing closes the column at once, while the chosen picture is still moving to its place.
  EXPECT_TRUE(bag->column().empty());
  EXPECT_EQ(plate(), dialogs->getStockName(5));
  EXPECT_FALSE(plate().empty());
  run(0.6);
  // The resting place is counted from the bag's own origin, because the picture is now its child.
  EXPECT_FLOAT_EQ(bag->selectedElement()->x(), -60);
  EXPECT_FLOAT_EQ(bag->selectedElement()->y(), -75);
  EXPECT_TRUE(bag->child("x_btn")->visible());
  EXPECT_EQ(bag->currentFrame(), 2) << "the bag stays open under its selection";
  shot("bag_selected");

  // The other item while one is selected: the column opens 40 higher and lacks the selection.
  open();
  ASSERT_EQ(bag->column().size(), 1U);
  // The first picture stands 80 up, and the lift of 40 under a selection brings it to -120.
  EXPECT_FLOAT_EQ(bag->column()[0]->y(), -40 - 80);
  choose(4);
  EXPECT_EQ(store().stockSelectedID(), 4);
  EXPECT_EQ(plate(), dialogs->getStockName(4));
}

TEST_F(StockBagTest, AReleaseElsewhereClosesTheBagOrKeepsTheSelection) {
  hold({4});
  open();
  tap({400, 300});
  EXPECT_EQ(sounds, (std::vector<std::string>{kOpening, kClosing}));
  EXPECT_EQ(bag->currentFrame(), 1);
  // An id of -1 means that nothing is selected.
  EXPECT_EQ(store().stockSelectedID(), -1);
  EXPECT_TRUE(bag->column().empty());

  hold({5});
  open();
  choose(4);
  run(0.6);
  open();
  tap({400, 300});
  // With item 4 selected, the release elsewhere closes only the column: the bag stays open and the
  // selection stands.
  EXPECT_EQ(bag->currentFrame(), 2);
  EXPECT_EQ(store().stockSelectedID(), 4);
}

TEST_F(StockBagTest, TheColumnStepsCloserFromNineItemsOn) {
  for (int count : {8, 9}) {
    SCOPED_TRACE(count);
    for (int id = 1; id <= count; ++id) store().setStockState(id, "1");
    open();
    ASSERT_EQ(bag->column().size(), static_cast<std::size_t>(count));
    // Eight items at 80 reach up to -640. Nine at 75 reach -675, where steps of 80 would have gone
    // to -720.
    const float step = count < 9 ? 80 : 75;
    for (std::size_t k = 0; k < bag->column().size(); ++k) {
      EXPECT_FLOAT_EQ(bag->column()[k]->y(), -step * static_cast<float>(k + 1));
    }
    // Closes the column, so the second round opens it afresh with the ninth item added.
    tap({400, 300});
  }
}

TEST_F(StockBagTest, TheOnlyItemHeldIsPutBackByATapOnTheBag) {
  hold({4});
  open();
  choose(4);
  run(0.6);
  // The selected item is the only one held, so there is no other to offer and the tap puts it
  // back.
  tap(kBagTap);
  EXPECT_EQ(store().stockSelectedID(), -1);
  EXPECT_TRUE(bag->column().empty()) << "no column opens";
  run(0.6);
  EXPECT_EQ(bag->currentFrame(), 1);
  EXPECT_FALSE(bag->child("x_btn")->visible());
}

TEST_F(StockBagTest, TheDeselectButtonAndUsingUpPutTheSelectionBack) {
  hold({4, 5});
  store().setStockState(4, "3");
  open();
  choose(4);
  run(0.6);
  // Using the item leaves it in state 2, not 0, so it stays selected.
  bag->selectedElementUsed(2, false);
  EXPECT_EQ(bag->selectedElement()->state, 2);
  EXPECT_EQ(store().stockSelectedID(), 4);

  const auto xAt = bag->child("x_btn")->localToGlobal({0, 0});
  // The deselect button is found by its global position, so this goes through the hit test like
  // any tap.
  tap({xAt.x, xAt.y});
  EXPECT_EQ(store().stockSelectedID(), -1);
  run(0.6);
  EXPECT_EQ(bag->currentFrame(), 1);

  open();
  choose(5);
  run(0.6);
  // Taken before the item is used up, because the picture is examined after the bag has dropped
  // it.
  const auto picture = bag->selectedElement();
  bag->selectedElementUsed(0, false);
  run(0.25);
  EXPECT_LT(picture->alpha(), 1) << "a used-up item fades instead of jumping";
  EXPECT_FLOAT_EQ(picture->x(), -60);
  // Emptied halfway through the fade, so that the closing sound must come from its end.
  sounds.clear();
  run(0.35);
  EXPECT_EQ(picture->parent(), nullptr);
  EXPECT_EQ(bag->currentFrame(), 1);
  EXPECT_EQ(sounds, std::vector<std::string>{kClosing});
  EXPECT_EQ(plate(), "");
}

TEST_F(StockBagTest, AFoundItemPlaysItsRunAndIgnoresTapsMeanwhile) {
  hold({4});
  open();
  choose(4);
  run(0.6);
  // The store and the bag are told separately: this raises the count held, and addElement() plays
  // the run for it.
  store().stockFound(4);
  bag->addElement(4, 1);
  // The found run lies on the frames from 3 on, past the closed and open poses.
  EXPECT_GE(bag->currentFrame(), 3);
  EXPECT_EQ(bag->selectedElement()->state, 2);
  auto running = bag->childAs<StockElements>("elementy");
  ASSERT_TRUE(running);
  EXPECT_EQ(running->id, 4);
  tap(kBagTap);
  EXPECT_TRUE(bag->column().empty());
  run(0.7);
  // The run ends on the closed frame even though item 4 is still selected.
  EXPECT_EQ(bag->currentFrame(), 1);
  EXPECT_EQ(store().stockSelectedID(), 4) << "a selection survives the run";
}

TEST_F(StockBagTest, DisablingKeepsTheColumnUntilEnablingTakesThePicked) {
  hold({4, 5});
  open();
  bag->setEnabled(false);
  const Point at = pictureOf(5);
  press(at);
  // The item is under the finger, but a disabled bag takes no choice and keeps both pictures.
  release(at);
  EXPECT_EQ(bag->column().size(), 2U) << "releases are ignored while disabled";
  bag->setEnabled(true);  // the finger is still over the rack
  EXPECT_TRUE(bag->column().empty());
  EXPECT_EQ(store().stockSelectedID(), 5);
}

}  // namespace
}  // namespace umbrakor::game::testing
