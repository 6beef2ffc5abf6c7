/*
 * Sorts the deeds into bad and good in one pass, then builds the verdict along one of three
 * branches: no bad deed, nothing but bad deeds, or a mixture. The texts come through the caller's
 * `sentences` function, and the moral map is laid out so that its entries line up with the first
 * sentences of the verdict.
 */
#include "game/view/screens/screen_75/Judgement.h"

namespace umbrakor::game {

namespace {
void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// An index past the end gives "", so a dialog with too few texts still yields one sentence per
// deed and the moral map stays aligned.
std::string at(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? list.at(i) : std::string();
}
}  // namespace

Judgement::Verdict Judgement::judge(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& deeds, bool whiteKey,
    const Sentences& sentences) {
  const auto badTexts = sentences("sedzia_uczynki_zle");
  const auto goodTexts = sentences("sedzia_uczynki_dobre");
  std::vector<std::string> badNames;
  std::vector<std::string> goodNames;
  std::vector<std::string> badSentences;
  std::vector<std::string> goodSentences;
  // Both text lists are indexed by the deed's place in the whole list, not in its own group: a bad
  // deed at index 3 takes bad text 3, and good text 3 goes unused.
  for (std::size_t i = 0; i < deeds.size(); ++i) {
    const bool bad = deeds.at(i).second == "0";
    (bad ? badNames : goodNames).push_back(deeds.at(i).first);
    (bad ? badSentences : goodSentences).push_back(at(bad ? badTexts : goodTexts, i));
  }
  Verdict verdict;
  verdict.badCount = static_cast<int>(badNames.size());
  const auto all = static_cast<int>(deeds.size());
  // An empty list ends here as good, because this test precedes the comparison with `all`, which 0
  // == 0 would pass as well.
  if (verdict.badCount == 0) {
    verdict.good = true;
    verdict.sentences = goodSentences;
    append(verdict.sentences, sentences("sedzia_dobrze"));
    verdict.moralMap = goodNames;
    return verdict;
  }
  if (verdict.badCount == all) {
    verdict.sentences = badSentences;
    append(verdict.sentences, sentences("sedzia_zle"));
    verdict.moralMap = badNames;
    return verdict;
  }
  // Bad deeds first, then one introduction of the good ones that shows no clip, then the good.
  verdict.good = verdict.badCount == 1 && !whiteKey;
  verdict.sentences = badSentences;
  append(verdict.sentences, {at(sentences("sedzia_uczynki_dobre_wstep"), 0)});
  append(verdict.sentences, goodSentences);
  const char* close = "sedzia_zle";
  if (verdict.badCount == 1)
    close = whiteKey ? "sedzia_dobrze_rysa_bialy_klucz" : "sedzia_dobrze_rysa";
  append(verdict.sentences, sentences(close));
  verdict.moralMap = badNames;
  // The empty name stands for the introduction: 3 bad deeds of 10 give 3 + 1 + 7 = 11 entries, and
  // the closing sentences after them have none.
  verdict.moralMap.emplace_back();
  append(verdict.moralMap, goodNames);
  return verdict;
}

}  // namespace umbrakor::game
