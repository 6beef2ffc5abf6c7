// The road signs seen: stored flags only gain ones, a damaged stored text counts as none seen,
// and the third sign in any order earns the achievement once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/interaction/IStateController.h"
#include "game/params/AchievementMap.h"
#include "game/view/screens/LaterStates.h"
#include "game/view/screens/ZnakDrogowySign.h"

namespace umbrakor::game {
namespace {

// Checks how the road signs seen are kept as a text of three flags, first through the plain text
// functions and then through signs run on a model. A sign's number picks its digit, counted from 1
// at the left. The flag is written in screenStarted(), not in start(), so see() runs a sign
// through start, screenStarted and dispose in that order.
TEST(LaterStates, SignSeenFollowsTheStoredFlags) {
  struct Case {
    std::optional<std::string> stored;
    int sign;
    std::optional<std::string> expected;
  };
  // No result means there is nothing to write: the sign was already seen, or its number is beyond
  // the three. Texts such as 01 or 0a0 are replaced by zeros before the flag is set, so 01 with
  // sign 3 gives 001.
  const std::vector<Case> cases = {
      {std::nullopt, 2, "010"}, {"010", 1, "110"},        {"110", 3, "111"},
      {"010", 2, std::nullopt}, {"111", 1, std::nullopt}, {"01", 3, "001"},
      {"0a0", 1, "100"},        {"finished", 2, "010"},   {"000", 4, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LaterStates::signSeen(c.stored, c.sign), c.expected)
        << c.stored.value_or("<unset>") << " sign " << c.sign;
  }
}

TEST(LaterStates, DamagedFlagsCountAsUntouched) {
  EXPECT_EQ(LaterStates::flagsOrEmpty("101", 3, false), "101");
  EXPECT_EQ(LaterStates::flagsOrEmpty("1011", 3, false), "");
  EXPECT_EQ(LaterStates::flagsOrEmpty("1x1", 3, false), "");
  // The last argument decides whether the word finished passes as a valid state or is dropped like
  // damaged text.
  EXPECT_EQ(LaterStates::flagsOrEmpty("finished", 3, true), "finished");
  EXPECT_EQ(LaterStates::flagsOrEmpty("finished", 3, false), "");
}

class RoadSignsTest : public testing::GameFixture {
 protected:
  // The sign number is a template argument of the class, so it has to be known at compile time
  // here too.
  template <int N>
  void see(GameModel& model) {
    auto sign = std::make_shared<ZnakDrogowySign<N>>();
    sign->setModel(&model);
    sign->start();
    sign->screenStarted();
    sign->dispose();
  }
};

TEST_F(RoadSignsTest, ThirdSignInAnyOrderEarnsTheAchievementOnce) {
  auto& model = startModel();
  auto* states = model.states();
  see<2>(model);
  EXPECT_EQ(states->getConditionValue(ZnakDrogowy::CONDITION), "010");
  see<1>(model);
  // Seeing sign 2 again must not count as a third sign: the flags stay at 110 and the achievement
  // is still not earned.
  see<2>(model);
  EXPECT_EQ(states->getConditionValue(ZnakDrogowy::CONDITION), "110");
  EXPECT_FALSE(states->wasAchievementSaved(AchievementMap::ACH_32_JOURNEYMAN));
  see<3>(model);
  EXPECT_EQ(states->getConditionValue(ZnakDrogowy::CONDITION), "111");
  EXPECT_TRUE(states->wasAchievementSaved(AchievementMap::ACH_32_JOURNEYMAN));
}

TEST_F(RoadSignsTest, SignCountsOnlyOnceInView) {
  auto& model = startModel();
  auto sign = std::make_shared<ZnakDrogowySign<3>>();
  sign->setModel(&model);
  sign->start();
  EXPECT_EQ(model.states()->getConditionValue(ZnakDrogowy::CONDITION), std::nullopt);
  sign->screenStarted();
  EXPECT_EQ(model.states()->getConditionValue(ZnakDrogowy::CONDITION), "001");
  sign->dispose();
}

}  // namespace
}  // namespace umbrakor::game
