/*
 * Turns one `door` element into a record by splitting its target text and sorting its entry
 * position into a named place or an exact number.
 */
#include "game/vobjects/DoorVO.h"

#include "game/utils/NumberText.h"
#include "game/utils/StringUtils.h"

namespace umbrakor::game {

DoorVO& DoorVO::init(const pugi::xml_node& xml, int screen) {
  id = StringUtils::toUpperAscii(xml.attribute("id").as_string());
  screenID = screen;
  const std::string out = xml.attribute("out").as_string();
  const auto dot = out.find('.');
  // For "12.A.3" the screen is 12 and the door "A"; anything from the second dot on is dropped.
  // Without a dot, the whole text is the screen number.
  outScreenID = NumberText::intOf(out.substr(0, dot));
  if (dot != std::string::npos) {
    const auto second = out.find('.', dot + 1);
    outDoorID =
        out.substr(dot + 1, second == std::string::npos ? std::string::npos : second - dot - 1);
  }
  // Absent attributes leave the member defaults in place.
  if (const auto a = xml.attribute("frame")) doorFrame = a.value();
  if (const auto a = xml.attribute("char")) characterFrame = NumberText::intOf(a.value());
  if (const auto a = xml.attribute("state")) initState = a.value();
  const std::string xText = xml.attribute("x").as_string();
  if (const auto number = NumberText::parse(xText)) {
    x = EXACT;
    positionX_ = *number;
  } else if (xText == "L") {
    x = LEFT;
  } else if (xText == "R") {
    x = RIGHT;
  } else {
    // Text that is neither a number, "L" nor "R" centres the view.
    x = CENTER;
  }
  if (const auto a = xml.attribute("image")) image = a.value();
  return *this;
}

}  // namespace umbrakor::game
