// The condition language, as one table over one fixed state of the save store.

#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "game/interaction/IStateController.h"
#include "game/model/GameModel.h"
#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game::testing {
namespace {

class Conditions : public InteractionFixture {};

struct Case {
  const char* condition;
  int selected;  ///< the item in hand, -1 for none
  bool expected;
};

TEST_F(Conditions, OneTableOfTerms) {
  auto& started = startScreen();
  auto* states = started.states();
  showRoom();
  auto lamp = roomChild<CoreTapButton>("lamp");  // stands on frame 3; its label "lit" is on 4
  const auto reportedBefore = errors().size();   // the room's faulty doors
  states->stockFound(12, "b");
  states->stockFound(13);
  states->stockUsed(13);
  states->conditionMet("door", Value(true));
  states->pushScreenState("puzzle", Value(std::string("game")), ScreenRef(1));

  const Case cases[] = {
      {"", -1, true},
      // The item in hand.
      {"stock:12", 12, true},
      {"s:12", -1, false},
      {"stock:0", -1, true},
      {"stock:0", 12, false},
      {"stock:x", -1, false},
      {"stock:x,-12", 12, false},
      {"stock:x,-12", 5, true},
      {"stock:-12", -1, true},
      {"stock:12.a", 12, true},
      {"stock:5,12", 12, true},
      {"stock:", 12, false},
      {"stock", 12, false},
      {"stock:12:", -1, true},
      // Found and used items.
      {"stock:12.a:found", -1, false},
      {"stock:12.b:f", -1, true},
      {"stock:-12:found", -1, false},
      {"stock:0:found", -1, false},
      {"stock:12,13:used", -1, true},
      {"stock:12:u", -1, false},
      {"stock:-13:used", -1, false},
      // Screens: a screen by its place in the list, "-" for "any but".
      {"screen:1:puzzle:-finished", -1, true},
      {"screen:1:puzzle:game", -1, true},
      {"screen:1:puzzle:-game", -1, false},
      {"screen:2:puzzle:", -1, true},
      {"screen:1:puzzle", -1, false},
      {"screen:9:puzzle:game", -1, false},
      // Conditions.
      {"cond:door:true", -1, true},
      {"condition:door:false", -1, false},
      {"cond:never", -1, true},
      {"cond:never:null", -1, true},
      {"cond:door", -1, false},
      {"cond", -1, false},
      // Frames of the clip tested.
      {"frame:3", -1, true},
      {"frame:4", -1, false},
      {"frame:lit", -1, false},
      // Kinds that test nothing, compared exactly.
      {"zoom:1&state:x&clip:y&whatever", -1, true},
      {" cond:door:false", -1, true},
      {"Cond:door:false", -1, true},
      // Terms from left to right; once false, false.
      {"stock:99:found&cond:door:true", -1, false},
      {"cond:door:true&stock:12", 12, true},
      {"cond:door:true&cond:door:false&cond:door:true", -1, false},
  };
  for (const auto& c : cases) {
    states->setStockSelectedID(c.selected);
    EXPECT_EQ(registry->testString(c.condition, lamp.get()), c.expected)
        << "'" << c.condition << "' with item " << c.selected;
  }
  // The malformed terms were reported; the rest were not.
  EXPECT_EQ(errors().size() - reportedBefore, 4U);

  lamp->gotoAndStop(4);
  EXPECT_TRUE(registry->testString("frame:lit", lamp.get()));
}

}  // namespace
}  // namespace umbrakor::game::testing
