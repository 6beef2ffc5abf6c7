#pragma once
// Loosely typed values and records: what the screens description and the events carry.
//
// A value is absent, a flag, a number or a text; a record maps known keys to values. The text
// form of a value is what the save file stores ("true", "12", "0.5", the text itself).

#include <map>
#include <string>
#include <variant>

namespace umbrakor::game {

using Value = std::variant<std::monostate, bool, double, std::string>;
using Record = std::map<std::string, Value, std::less<>>;

/// The text of a value as the save file writes it; "" for an absent value.
std::string valueText(const Value& value);
/// True when the value holds nothing.
inline bool isAbsent(const Value& value) { return std::holds_alternative<std::monostate>(value); }
/// The field of a record as text, "" when the record lacks it.
std::string recordText(const Record& record, const std::string& key);
/// The field of a record as a number, `fallback` when absent or no number.
double recordNumber(const Record& record, const std::string& key, double fallback = 0);

}  // namespace umbrakor::game
