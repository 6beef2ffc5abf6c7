#pragma once
// The sound shortcut: plays or stops a named sound of a group through the model's sound
// controller. Does nothing before the model holds one.

#include <string>

namespace umbrakor::game {

class S {
 public:
  static void play(const std::string& soundName, const std::string& soundGroup = "default");
  static void stop(const std::string& soundName, const std::string& soundGroup = "default");
};

}  // namespace umbrakor::game
