/*
 * Converts between numbers and text with std::to_chars and std::from_chars, which ignore the
 * locale, and adds the handling those lack for blanks, a plus sign, infinities and rounding. The
 * text readers share one trimming step, and the integer conversions all pass through `toUint32`,
 * so wrapping is defined in one place.
 */
#include "game/utils/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace umbrakor::game {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Digits of |value| rounded to `digits` significant ones, a tie going up, and the decimal
// exponent of the first digit. Works on a long exact expansion so that a tie is a real tie.
std::pair<std::string, int> roundedDigits(double value, int digits) {
  std::array<char, 128> buf{};
  // Asks for 61 significant digits, far more than the 21 that `toPrecision` allows, so there are
  // always dropped digits to round by.
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                 std::chars_format::scientific, 60);
  const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const auto ePos = text.find('e');
  int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
  std::string all;
  for (char c : text.substr(0, ePos)) {
    if (c != '.') all += c;
  }
  std::string kept = all.substr(0, static_cast<std::size_t>(digits));
  const std::string rest = all.substr(static_cast<std::size_t>(digits));
  // The first dropped digit decides, taken from the stored value rather than its short spelling:
  // 1.005 is held as 1.00499..., so three digits give "1.00".
  const bool up = !rest.empty() && rest[0] >= '5';
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
      kept[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    // All kept digits were nines. For 0.999 with two digits, "99" turns to "00", then "100", then
    // "10", and the exponent rises from -1 to 0, giving "1.0".
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++exponent;
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  return {kept, exponent};
}

}  // namespace

std::string NumberText::format(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Covers negative zero as well, which std::to_chars would write as "-0".
  if (value == 0) return "0";
  std::array<char, 64> buf{};
  // Whole numbers are forced into fixed form because the shortest form may be an exponent: 100000
  // would come out as "1e+05". The 1e21 limit keeps the text well inside the buffer.
  const bool whole = std::fabs(value) < 1e21 && std::trunc(value) == value;
  const auto res =
      whole ? std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 0)
            : std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return {buf.data(), res.ptr};
}

std::string NumberText::toPrecision(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  digits = digits < 1 ? 1 : (digits > 21 ? 21 : digits);
  std::string sign = value < 0 ? "-" : "";
  if (value == 0) {
    std::string out = "0";
    if (digits > 1) out += "." + std::string(static_cast<std::size_t>(digits - 1), '0');
    return out;
  }
  // The layout is chosen from the exponent after rounding. 99.5 with two digits rounds to "10"
  // with exponent 2, so it takes the exponent form.
  auto [kept, e] = roundedDigits(value, digits);
  if (e < -6 || e >= digits) {
    std::string out = sign + kept.substr(0, 1);
    if (digits > 1) out += "." + kept.substr(1);
    return out + "e" + (e < 0 ? "-" : "+") + std::to_string(std::abs(e));
  }
  if (e >= digits - 1) {
    return sign + kept + std::string(static_cast<std::size_t>(e - digits + 1), '0');
  }
  if (e >= 0) {
    const auto split = static_cast<std::size_t>(e) + 1;
    return sign + kept.substr(0, split) + "." + kept.substr(split);
  }
  // For 0.05 with two digits the exponent is -2, so one zero goes before the digits "50" and the
  // result is "0.050".
  return sign + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + kept;
}

std::optional<double> NumberText::parse(std::string_view text) {
  text = trim(text);
  if (text.empty()) return 0.0;
  // std::from_chars accepts a minus sign but no plus, so the plus is removed first.
  if (text.front() == '+') text.remove_prefix(1);
  if (text == "Infinity") return INFINITY;
  if (text == "-Infinity") return -INFINITY;
  double value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12px" gives nothing; a number out of range such as "1e999"
  // fails too.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int64_t> NumberText::parseLeadingInt(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto res =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (res.ec != std::errc() || std::isnan(value)) return std::nullopt;
  return static_cast<std::int64_t>(std::trunc(value));
}

std::int32_t NumberText::intOf(std::string_view text) { return toInt32(parse(text).value_or(NAN)); }

double NumberText::realOf(std::string_view text) { return parse(text).value_or(NAN); }

std::int32_t NumberText::toInt32(double value) {
  return static_cast<std::int32_t>(toUint32(value));
}

std::uint32_t NumberText::toUint32(double value) {
  if (!std::isfinite(value)) return 0;
  const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  // Converting a negative double to an unsigned type is undefined, so the remainder is lifted
  // first: -1 becomes 4294967295, which `toInt32` reads back as -1.
  const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
  return static_cast<std::uint32_t>(positive);
}

}  // namespace umbrakor::game
