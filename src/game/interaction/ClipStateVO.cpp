/*
 * Converts a clip's saved state to and from its save-file element. Flags travel as the words
 * "true" and "false", and the frame and the named state's value as text, so a frame that was a
 * number comes back from fromXML as a string; frameNumber turns either form into a number.
 */
#include "game/interaction/ClipStateVO.h"

#include <cmath>

#include "game/utils/NumberText.h"

namespace umbrakor::game {

namespace {

const char* flag(bool value) { return value ? "true" : "false"; }

// Only the exact text "true" counts. A missing attribute reads as false, even for a field such as
// visible whose default is true.
bool readFlag(const pugi::xml_node& xml, const char* name) {
  return std::string(xml.attribute(name).as_string()) == "true";
}

}  // namespace

void ClipStateVO::fromXML(const pugi::xml_node& xml) {
  if (!xml) return;
  name = xml.attribute("name").as_string();
  visible = readFlag(xml, "visible");
  disposed = readFlag(xml, "disposed");
  used = readFlag(xml, "used");
  frame = std::string(xml.attribute("frame").as_string());
  enabled = readFlag(xml, "enabled");
  // Without a state child the record keeps the named state it already had; toXML leaves the child
  // out when the name is empty.
  if (const auto child = xml.child("state")) {
    state = child.attribute("name").as_string();
    stateValue = std::string(child.attribute("value").as_string());
  }
}

pugi::xml_node ClipStateVO::toXML(pugi::xml_node parent) const {
  auto clip = parent.append_child("clip");
  clip.append_attribute("name") = name.c_str();
  clip.append_attribute("visible") = flag(visible);
  clip.append_attribute("disposed") = flag(disposed);
  clip.append_attribute("used") = flag(used);
  clip.append_attribute("frame") = valueText(frame).c_str();
  clip.append_attribute("enabled") = flag(enabled);
  if (!state.empty()) {
    auto child = clip.append_child("state");
    child.append_attribute("name") = state.c_str();
    child.append_attribute("value") = valueText(stateValue).c_str();
  }
  return clip;
}

std::string ClipStateVO::toString() const {
  return "[ ClipStateVO ] name: " + name + ", disposed: " + flag(disposed) +
         ", visible: " + flag(visible) + ",frame: " + valueText(frame) +
         ", enabled: " + flag(enabled) + ", used: " + flag(used);
}

// Empty or non-numeric text gives 0, so callers can take 0 as "not a number": "3" gives 3, a label
// gives 0.
int ClipStateVO::frameNumber() const {
  const auto number = NumberText::parse(valueText(frame));
  if (!number || valueText(frame).empty() || std::isnan(*number)) return 0;
  return NumberText::toInt32(*number);
}

}  // namespace umbrakor::game
