// Each row of the judge's reckoning: the ending, the order of the sentences and the clip that
// each of the first sentences shows.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/view/screens/screen_75/Judgement.h"

namespace umbrakor::game {
namespace {

// The order counts: a deed's place here is the number that the cases list as bad and that ends its
// sentence's name.
const std::vector<std::string> NAMES = {"pustelnik", "krolowa", "wybor_pajak", "wybor_rycerz",
                                        "jajko",     "wiezien", "korona",      "birdman",
                                        "obrazy",    "blazen"};

// Sentences named after their list and place, so the order can be read off the result.
std::vector<std::string> sentences(const std::string& name) {
  // Lists of deeds get ten sentences, one for each name, and the rest get two. The introduction
  // shares the prefix, so it is cut down to one afterwards.
  const std::size_t count = name.rfind("sedzia_uczynki_", 0) == 0 ? 10 : 2;
  std::vector<std::string> list;
  for (std::size_t i = 0; i < count; ++i) list.push_back(name + "#" + std::to_string(i));
  if (name == "sedzia_uczynki_dobre_wstep") list.resize(1);
  return list;
}

// Writes "0" for a bad deed and "1" for a good one. With someUnset the good deeds at even places
// lose their value, which must still count as good: with no bad deeds, places 0, 2, 4, 6 and 8 are
// unset and the verdict stays good.
std::vector<std::pair<std::string, std::optional<std::string>>> deeds(std::vector<int> bad,
                                                                      bool someUnset = false) {
  std::vector<std::pair<std::string, std::optional<std::string>>> list;
  for (std::size_t i = 0; i < NAMES.size(); ++i) {
    const bool isBad = std::find(bad.begin(), bad.end(), static_cast<int>(i)) != bad.end();
    std::optional<std::string> value = isBad ? "0" : "1";
    if (!isBad && someUnset && i % 2 == 0) value.reset();
    list.emplace_back(NAMES.at(i), value);
  }
  return list;
}

TEST(Judgement, EveryRowOfTheReckoning) {
  struct Case {
    std::vector<int> bad;
    bool whiteKey;
    bool good;
    const char* close;
  };
  // One bad deed is still forgiven, but not together with the white key; the key alone does no
  // harm. From two bad deeds on the ending is bad.
  for (const auto& c :
       std::vector<Case>{{{}, false, true, "sedzia_dobrze#0"},
                         {{}, true, true, "sedzia_dobrze#0"},
                         {{3}, false, true, "sedzia_dobrze_rysa#0"},
                         {{3}, true, false, "sedzia_dobrze_rysa_bialy_klucz#0"},
                         {{0, 9}, false, false, "sedzia_zle#0"},
                         {{0, 1, 2, 3, 4, 5, 6, 7, 8}, false, false, "sedzia_zle#0"},
                         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false, "sedzia_zle#0"}}) {
    const auto verdict = Judgement::judge(deeds(c.bad, true), c.whiteKey, sentences);
    const auto b = c.bad.size();
    SCOPED_TRACE(::testing::Message() << b << " bad, white key " << c.whiteKey);
    EXPECT_EQ(verdict.good, c.good);
    EXPECT_EQ(verdict.badCount, static_cast<int>(b));
    const bool mixed = b != 0 && b != NAMES.size();
    // With deed 3 bad there are 10 deeds, 1 introduction and 2 closing sentences, 13 in all, and
    // 11 clips. The number of clips is therefore the place of the first closing sentence.
    ASSERT_EQ(verdict.sentences.size(), NAMES.size() + (mixed ? 1 : 0) + 2);
    ASSERT_EQ(verdict.moralMap.size(), NAMES.size() + (mixed ? 1 : 0));
    EXPECT_EQ(verdict.sentences.at(verdict.moralMap.size()), c.close);
    if (b == 0) {
      EXPECT_EQ(verdict.sentences.front(), "sedzia_uczynki_dobre#0");
      EXPECT_EQ(verdict.moralMap, NAMES);
      continue;
    }
    // The bad deeds come first, each with its own sentence and clip.
    EXPECT_EQ(verdict.sentences.front(), "sedzia_uczynki_zle#" + std::to_string(c.bad.front()));
    EXPECT_EQ(verdict.moralMap.front(), NAMES.at(static_cast<std::size_t>(c.bad.front())));
    // With all ten bad there is nothing good to introduce. For 0 and 9 the bad deeds take places 0
    // and 1, the introduction 2, and the good ones start at 3.
    if (!mixed) continue;
    EXPECT_EQ(verdict.sentences.at(b), "sedzia_uczynki_dobre_wstep#0");
    EXPECT_EQ(verdict.moralMap.at(b), "") << "the introduction shows no clip";
    EXPECT_EQ(verdict.sentences.at(b + 1).rfind("sedzia_uczynki_dobre#", 0), 0U);
  }
}

}  // namespace
}  // namespace umbrakor::game
