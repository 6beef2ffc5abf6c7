// The engine on a small screen, driven by pointer through the display root's hit test.

#include <gtest/gtest.h>

#include <algorithm>

#include "InteractionFixture.h"
#include "game/control/AccController.h"
#include "game/interaction/IStateController.h"
#include "game/interaction/UserClip.h"
#include "game/model/GameModel.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/buttons/DoorButton.h"
#include "game/view/buttons/DoorSymbol.h"
#include "game/vobjects/DoorVO.h"

namespace umbrakor::game::testing {
namespace {

class InteractionScreen : public InteractionFixture {};

bool anyErrorMentions(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST_F(InteractionScreen, AnItemIsPickedUpRefusedOnTheWrongObjectAndUsedOnTheRightOne) {
  auto& started = startScreen();
  auto* states = started.states();
  showRoom();
  auto bone = roomChild<CoreTapButton>("bone");
  ASSERT_TRUE(bone && bone->model()) << "the bone registered on arrival";
  const auto reportedBefore = errors().size();  // the room's faulty doors

  tap(350, 150);  // the crow, with nothing in hand
  ASSERT_EQ(dialogs->comments.size(), 1U);
  EXPECT_EQ(dialogs->comments[0].name, "crowHungry");
  EXPECT_FALSE(dialogs->comments[0].global) << "the entry's own comment, of the screen";
  EXPECT_TRUE(states->isConditionMet("crowFed")) << "no block ran: never set";

  tap(140, 140);  // the bone
  EXPECT_EQ(shell->heard, std::vector<std::string>{"elementFound:4a"});
  EXPECT_TRUE(states->isStockFound(4, "a"));
  EXPECT_FALSE(bone->enabled());
  const auto saved = states->getClipState("bone", *started.currentScreenVO(), false);
  EXPECT_TRUE(saved.disposed);
  EXPECT_FALSE(saved.visible);
  tap(140, 140);  // a second tap on the fading bone finds it disabled
  EXPECT_EQ(shell->heard.size(), 1U);
  runFor(0.7);
  EXPECT_EQ(bone->parent(), nullptr) << "faded out, then taken off";
  EXPECT_TRUE(bone->disposed());

  states->setStockSelectedID(4);
  tap(540, 140);  // the chest wants item 7
  ASSERT_EQ(dialogs->comments.size(), 2U);
  EXPECT_EQ(dialogs->comments[1].name, "niePasuje");
  EXPECT_TRUE(dialogs->comments[1].global);
  EXPECT_EQ(states->getStockState(4), 1) << "nothing used up on the wrong object";
  EXPECT_TRUE(states->isConditionMet("chestOpen"));

  tap(390, 190);  // the crow, on its hit area beyond its drawing
  EXPECT_EQ(shell->heard.back(), "elementUsed:4");
  EXPECT_TRUE(states->wasStockUsed(4));
  EXPECT_EQ(states->stockSelectedID(), -1) << "the last one used: the selection is dropped";
  EXPECT_TRUE(states->isConditionMet("crowFed", Value(true)))
      << "the block's need sees the item already used";
  EXPECT_EQ(errors().size(), reportedBefore);
}

TEST_F(InteractionScreen, ATapThatEndsADragOfTheLayersIsIgnored) {
  auto& started = startScreen();
  started.accController->init(stage.get());
  started.accController->setUseAccelerometer(true);
  showRoom();

  press(130, 140);
  moveTo(142, 140);  // 12 pixels sideways: a drag of the layers
  release(142, 140);
  EXPECT_TRUE(shell->heard.empty()) << "the bone heard a tap after a drag";

  press(130, 140);
  moveTo(136, 170);  // less than 10 sideways, however far down
  release(136, 170);
  EXPECT_EQ(shell->heard, std::vector<std::string>{"elementFound:4a"});
}

TEST_F(InteractionScreen, ALockedDoorRefusesAndAnOpenOneAsksToGoThrough) {
  auto& started = startScreen();
  DeviceDetectUtils::isDesktop = true;  // where a pointer hovers
  showRoom();
  auto locked = roomChild<DoorButton>("door_b");
  auto open = roomChild<DoorButton>("door_a");
  ASSERT_TRUE(locked && locked->icon());
  ASSERT_TRUE(open && open->icon());
  EXPECT_EQ(locked->icon()->currentFrameLabel(), "right_locked");
  EXPECT_EQ(open->icon()->currentFrameLabel(), "up");
  EXPECT_EQ(open->rotation(), 0) << "an icon pointing up stands upright";

  tap(150, 450);
  ASSERT_EQ(dialogs->comments.size(), 1U);
  EXPECT_EQ(dialogs->comments[0].name, "przejsciaNieMa");
  EXPECT_TRUE(shell->doors.empty());

  moveTo(450, 450);  // over the upright open door, now spanning 400..500
  auto hover = open->icon()->childAs<runtime::MovieClip>("icon");
  EXPECT_EQ(hover->currentFrame(), 2) << "the icon's over run";
  EXPECT_TRUE(hover->isPlaying());
  tap(450, 450);
  EXPECT_EQ(shell->doors, std::vector<std::string>{"A"});
  moveTo(700, 700);
  EXPECT_EQ(hover->currentFrame(), 6) << "the icon's out run";

  locked->setDoorStateValue(Value(static_cast<double>(DoorButton::OPENED)));
  EXPECT_EQ(locked->icon()->currentFrameLabel(), "right");
  tap(150, 450);
  EXPECT_EQ(shell->doors.back(), "B");

  open->onTapFunction = [](CoreTapButton&) {};
  tap(450, 450);
  EXPECT_EQ(shell->doors.size(), 2U) << "a door that code took over sends nothing by itself";
  open->openDoor();
  EXPECT_EQ(shell->doors.back(), "A");

  open->setDoorState("", false, true);  // the same state, faded in again
  EXPECT_EQ(open->icon()->alpha(), 0);
  runFor(0.6);
  EXPECT_EQ(open->icon()->alpha(), 1);
  auto blink = open->icon()->childAs<runtime::MovieClip>("blink");
  open->setDoorState("locked", true);
  EXPECT_EQ(open->icon()->currentFrameLabel(), "up_locked");
  EXPECT_TRUE(blink->isPlaying());

  // Faulty data: a door the screen lacks, and a "door_" clip that is no door.
  EXPECT_FALSE(roomChild<DoorButton>("door_q")->icon());
  EXPECT_TRUE(anyErrorMentions(errors(), "'Q'"));
  EXPECT_TRUE(anyErrorMentions(errors(), "door_x"));
  EXPECT_TRUE(registry->getClipBox("door_x")) << "skipped as a door, still a clip";
  (void)started;
}

TEST_F(InteractionScreen, AnActionThatLeavesTheScreenEndsItsBlockCleanly) {
  auto& started = startScreen();
  showRoom();
  auto lever = roomChild<CoreTapButton>("lever");
  bool handled = false;
  lever->onTapFunction = [&](CoreTapButton&) { handled = true; };

  tap(890, 440);
  EXPECT_TRUE(started.states()->isConditionMet("leverPulled", Value(true)));
  EXPECT_EQ(shell->heard, std::vector<std::string>{"showZoomScreen:1"});
  EXPECT_TRUE(started.states()->isConditionMet("afterZoom")) << "the walk ended at the zoom";
  EXPECT_TRUE(lever->disposed());
  EXPECT_EQ(registry->clipsCount(), 0);
  EXPECT_FALSE(handled) << "disposal dropped the handler before the block returned";

  // Once the room is gone, nothing of it answers or leaks.
  stage->removeChild(*room);
  room.reset();
  lever.reset();
  runFor(0.2);
  tap(890, 440);
  EXPECT_EQ(shell->heard.size(), 1U);
}

TEST_F(InteractionScreen, NotesDialogsCommentsAndScreenStatesGoToTheirServices) {
  auto& started = startScreen();
  showRoom();
  tap(140, 270);  // the scratches: a new note, then its comment
  EXPECT_EQ(shell->heard, std::vector<std::string>{"noteSave:tally"});
  ASSERT_EQ(dialogs->comments.size(), 1U);
  EXPECT_EQ(dialogs->comments[0].name, "scratchesRead");
  tap(140, 270);  // the same note again: only the global reminder
  EXPECT_EQ(shell->heard.size(), 1U);
  EXPECT_EQ(dialogs->comments.back().name, "notkaZapisana");
  EXPECT_TRUE(dialogs->comments.back().global);

  tap(290, 270);  // the hermit talks, marks the hall, and his farewell leaves the zoom
  EXPECT_EQ(dialogs->dialogs, std::vector<std::string>{"greeting"});
  EXPECT_EQ(started.states()->getScreenState("met", ScreenRef(2)), "yes");
  EXPECT_EQ(started.states()->getScreenState("met", ScreenRef(1)), "");
  EXPECT_EQ(shell->heard.back(), "hideZoomScreen:-1");
}

TEST_F(InteractionScreen, UnnamedClipsStayOutOfTheRegistryUnlessTheyAskForLess) {
  startScreen();
  showRoom();
  auto unnamed = std::dynamic_pointer_cast<CoreTapButton>(make("thing"));
  ASSERT_EQ(unnamed->name().rfind("instance", 0), 0U);
  unnamed->setX(600);
  unnamed->setY(600);
  int handled = 0;
  unnamed->onTapFunction = [&](CoreTapButton&) { ++handled; };
  room->addChild(unnamed);
  EXPECT_FALSE(unnamed->model());
  EXPECT_FALSE(registry->getClip(unnamed->name()));
  tap(640, 640);
  EXPECT_EQ(handled, 1) << "no entry counts as a block run";

  auto light = std::dynamic_pointer_cast<CoreTapButton>(make("thing"));
  light->setNeedsFullConfig(false);
  room->addChild(light);
  EXPECT_TRUE(light->model());
  EXPECT_TRUE(registry->getClip(light->name()));
  EXPECT_FALSE(light->hasClipState()) << "registered without entry or saved state";
  room->removeChild(*light);
  const int count = registry->clipsCount();
  room->addChild(light);
  EXPECT_EQ(registry->clipsCount(), count + 1) << "appended again on each arrival";
}

TEST_F(InteractionScreen, FaultyDataIsReportedAndSkipped) {
  auto& started = startScreen();
  showRoom();
  EXPECT_TRUE(anyErrorMentions(errors(), "'nosuchlabel'"));
  const auto before = errors().size();
  tap(440, 270);  // an unknown zoom, screen index, state screen and frame: each skipped
  EXPECT_EQ(errors().size() - before, 4U);
  EXPECT_TRUE(shell->heard.empty()) << "nothing left the screen";
  EXPECT_TRUE(started.states()->isConditionMet("brokenRan", Value(true)));
  EXPECT_EQ(roomChild<CoreTapButton>("broken")->currentFrame(), 1);
}

TEST_F(InteractionScreen, RulesActionsAndTheRegistryOnArrival) {
  auto& started = startScreen();
  auto* states = started.states();
  started.setDoorOUTSelected(started.currentScreenVO()->getDoor("A"));
  showRoom();

  auto lamp = roomChild<CoreTapButton>("lamp");
  EXPECT_EQ(lamp->currentFrame(), 3) << "the rule after a failing need still applies";
  EXPECT_TRUE(roomChild<CoreTapButton>("shelf")->visible());

  tap(740, 140);  // the lamp: an unknown action is logged, the walk goes on and saves
  EXPECT_TRUE(anyErrorMentions(errors(), "Funkcja o nazwie 'nosuchaction' nie została określona"));
  EXPECT_EQ(lamp->currentFrame(), 1);
  EXPECT_EQ(valueText(states->getClipState("lamp", *started.currentScreenVO(), false).frame), "1");

  tap(890, 140);  // the shelf runs actions as the lamp
  EXPECT_TRUE(states->isConditionMet("lampTouched", Value(true)));

  auto figure = roomChild<UserClip>("user_ab");
  ASSERT_TRUE(figure->symbol());
  EXPECT_EQ(figure->symbol()->currentFrame(), 2) << "the arrival door's figure frame";
  EXPECT_EQ(figure->numChildren(), 1) << "the placeholder is gone";
  EXPECT_TRUE(registry->getClipBox("user_ab"));

  // A second clip of a registered name is configured, but the first stays the one found.
  const int count = registry->clipsCount();
  auto twin = make("thing", "lamp");
  room->addChild(twin);
  EXPECT_EQ(registry->clipsCount(), count);
  EXPECT_EQ(registry->getClipBox("lamp").get(), dynamic_cast<IClipBox*>(lamp.get()));

  // Entering again: the lamp's saved frame 1 moves nothing, its rules do; the broken lamp's rule
  // now holds and ends the walk on frame 2.
  registry->dispose();
  stage->removeChild(*room);
  states->conditionMet("lampBroken", Value(true));
  states->conditionMet("shelfHidden", Value(true));
  auto elsewhere = std::make_shared<DoorVO>();
  elsewhere->id = "D";
  started.setDoorOUTSelected(elsewhere);
  showRoom();
  EXPECT_EQ(roomChild<CoreTapButton>("lamp")->currentFrame(), 2);
  EXPECT_FALSE(roomChild<CoreTapButton>("shelf")->visible());
  auto other = roomChild<UserClip>("user_ab");
  EXPECT_FALSE(other->visible());
  EXPECT_FALSE(registry->getClipBox("user_ab")) << "not the arrival door: hidden, unregistered";
}

}  // namespace
}  // namespace umbrakor::game::testing
