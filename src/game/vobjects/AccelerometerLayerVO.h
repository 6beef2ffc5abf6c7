#pragma once
// One parallax layer of a screen: the layer clip's name and its share of the shift.

#include <string>

#include <pugixml.hpp>

#include "game/interfaces/IVO.h"

namespace umbrakor::game {

class AccelerometerLayerVO : public IVO {
 public:
  static constexpr const char* FACTOR_DEFAULT = "default";

  std::string clipName;
  /// A number as text, or "default": the layer's place among the kept layers decides.
  std::string factor = FACTOR_DEFAULT;

  void init(const pugi::xml_node& xml) {
    clipName = xml.attribute("name").as_string();
    factor = xml.attribute("factor").as_string();
    if (factor.empty()) factor = FACTOR_DEFAULT;
  }
};

}  // namespace umbrakor::game
