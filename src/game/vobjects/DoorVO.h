#pragma once
// One door of a screen: where it leads, how the cutscene and the icon look, where the view starts.

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/interfaces/IVO.h"

namespace umbrakor::game {

class DoorVO : public IVO {
 public:
  static constexpr const char* LEFT = "left";
  static constexpr const char* CENTER = "center";
  static constexpr const char* RIGHT = "right";
  static constexpr const char* EXACT = "exact";

  std::string id;
  int screenID = 0;
  int outScreenID = 0;
  /// The arrival door of the target screen, as written (not upper-cased); none without a ".".
  std::optional<std::string> outDoorID;
  std::string image;
  int characterFrame = 1;
  std::string doorFrame = "left";
  std::string initState;
  /// Entry position: "left", "center", "right" or "exact".
  std::string x = EXACT;

  [[nodiscard]] double positionX() const { return positionX_; }
  /// Reads one `door` entry of the screen or zoom `screenID`.
  DoorVO& init(const pugi::xml_node& xml, int screenID);

 private:
  double positionX_ = 0;
};

}  // namespace umbrakor::game
