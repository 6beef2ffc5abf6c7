#pragma once
// One of the twelve languages: its code, the XML namespace of its texts and its place in the list.

#include <string>

namespace umbrakor::game {

struct XmlNamespace {
  std::string prefix;
  std::string uri;
};

class LanguageVO {
 public:
  LanguageVO(std::string code, XmlNamespace ns, int position)
      : locale(std::move(code)), nameSpace(std::move(ns)), id(position) {}

  const std::string locale;
  const XmlNamespace nameSpace;
  const int id;
};

}  // namespace umbrakor::game
