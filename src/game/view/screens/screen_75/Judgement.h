#pragma once
// The reckoning of screen 75's judge: from the ten moral choices, in the save store's order, the
// ending (good or bad), the sentences the judge speaks, and for each of the first sentences the
// choice whose clip it shows ("" for none). A choice is bad when it was stored as "0"; a choice
// never made counts as good.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace umbrakor::game {

class Judgement {
 public:
  /// The sentences of one name of the dialogs document, in document order.
  using Sentences = std::function<std::vector<std::string>(const std::string& name)>;

  struct Verdict {
    bool good = false;
    std::vector<std::string> sentences;
    std::vector<std::string> moralMap;
    int badCount = 0;
  };

  /// `deeds` pairs each moral condition's name with its stored value, in the list's order.
  [[nodiscard]] static Verdict judge(
      const std::vector<std::pair<std::string, std::optional<std::string>>>& deeds, bool whiteKey,
      const Sentences& sentences);
};

}  // namespace umbrakor::game
