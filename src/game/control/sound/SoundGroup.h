#pragma once
// One group of the sound catalogue: its parameters, its sounds, and its folder per language.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/control/sound/SoundParamsVO.h"

namespace umbrakor::game {

class SoundGroup {
 public:
  void config(const pugi::xml_node& xml);
  /// New parameters for the first sound of that name, taking the group's present values; null
  /// when the group has none.
  [[nodiscard]] std::shared_ptr<SoundParamsVO> getSoundParams(const std::string& soundName) const;

  std::string name;
  SoundParamsVO parameters;
  /// The group's `url` in each language's namespace, in the language list's order.
  std::vector<std::string> urls;

 private:
  std::vector<pugi::xml_node> sounds_;
  pugi::xml_document copy_;
};

}  // namespace umbrakor::game
