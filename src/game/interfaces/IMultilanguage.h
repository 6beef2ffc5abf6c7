#pragma once
// Content that shows one of the twelve languages.

#include <string>

namespace umbrakor::game {

class IMultilanguage {
 public:
  virtual ~IMultilanguage() = default;
  virtual void setLanguage(const std::string& locale) = 0;
};

}  // namespace umbrakor::game
