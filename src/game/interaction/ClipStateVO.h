#pragma once
// The saved state of one configurable clip, and its `clip` element in the save file.

#include <string>

#include <pugixml.hpp>

#include "game/interfaces/IVO.h"
#include "game/interfaces/Value.h"

namespace umbrakor::game {

class ClipStateVO : public IVO {
 public:
  explicit ClipStateVO(std::string clipName = "") : name(std::move(clipName)) {}

  std::string name;
  /// Name of an optional named state; "" means none.
  std::string state;
  Value stateValue;
  bool disposed = false;
  bool visible = true;
  bool enabled = true;
  /// A frame number, or a text: a frame label or a frame number in decimal.
  Value frame = 1.0;
  bool used = false;

  void setState(const std::string& stateName, const Value& value) {
    state = stateName;
    stateValue = value;
  }
  /// Reads the attributes and the first `state` child; a null element changes nothing.
  void fromXML(const pugi::xml_node& xml);
  /// Appends a `clip` element to `parent` and returns it.
  pugi::xml_node toXML(pugi::xml_node parent) const;
  [[nodiscard]] std::string toString() const;
  /// The frame as a number when it names one ("3" or 3), else 0.
  [[nodiscard]] int frameNumber() const;
};

}  // namespace umbrakor::game
