/*
 * Converts loosely typed values to text and numbers, with recordText() and recordNumber() adding
 * the lookup by key. Both lookups leave the record unchanged when the key is missing.
 */
#include "game/interfaces/Value.h"

#include <cmath>

#include "game/utils/NumberText.h"

namespace umbrakor::game {

std::string valueText(const Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<double>(&value)) return NumberText::format(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return "";
}

std::string recordText(const Record& record, const std::string& key) {
  const auto it = record.find(key);
  return it == record.end() ? "" : valueText(it->second);
}

// A stored number is returned as it stands. Flags and texts go through valueText() and
// NumberText::parse(), and the fallback replaces a result that is missing or NaN.
double recordNumber(const Record& record, const std::string& key, double fallback) {
  const auto it = record.find(key);
  if (it == record.end() || isAbsent(it->second)) return fallback;
  if (const auto* number = std::get_if<double>(&it->second)) return *number;
  const auto parsed = NumberText::parse(valueText(it->second));
  return parsed && !std::isnan(*parsed) ? *parsed : fallback;
}

}  // namespace umbrakor::game
