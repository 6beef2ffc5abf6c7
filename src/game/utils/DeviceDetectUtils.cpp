/*
 * Sorts the running system into iOS, Android or desktop by searching lower-case texts for known
 * names, and stores the answer in static fields. `detect` looks at the manufacturer text first and
 * hands iOS on to a finer search by model; desktop systems are recognised from the
 * operating-system text. Fields that a path does not decide keep their earlier value, so a second
 * detection needs `reset` before it to start from unset results.
 */
#include "game/utils/DeviceDetectUtils.h"

#include <cctype>

#include "game/utils/NumberText.h"

namespace umbrakor::game {

namespace {

std::string lower(std::string text) {
  // The cast to unsigned char is required: std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The model number behind the last comma ("ipad2,5" -> 5); nothing when that is no number.
std::optional<double> numberAfterLastComma(const std::string& o) {
  const auto comma = o.rfind(',');
  const std::string tail = comma == std::string::npos ? o : o.substr(comma + 1);
  auto value = NumberText::parse(tail);
  // A blank text parses as 0, so a tail with nothing behind the comma is turned back into "no
  // number" here.
  if (value && tail.find_first_not_of(" \t") == std::string::npos) value.reset();
  return value;
}

struct IosRule {
  const char* needle;
  const char* device;
  const char* version;
  const char* performance;
};

}  // namespace

bool DeviceDetectUtils::detectIos(const std::string& o) {
  os = OS_IOS;
  static const IosRule rules[] = {
      {IPHONE_3GS, IPHONE, IPHONE_3GS, PERFORMANCE_LOW},
      {IPHONE_4, IPHONE, IPHONE_4, PERFORMANCE_LOW},
      {IPAD_1, IPAD, IPAD_1, PERFORMANCE_LOW},
      {IPOD_3, IPOD, IPOD_3, PERFORMANCE_LOW},
      {IPOD_4, IPOD, IPOD_4, PERFORMANCE_LOW},
      {IPHONE_4S, IPHONE, IPHONE_4S, PERFORMANCE_HIGH},
      {IPHONE_5, IPHONE, IPHONE_5, PERFORMANCE_HIGH},
  };
  // The first rule whose needle occurs anywhere in the text wins, so "iphone3,1" gives IPHONE_4
  // with low performance.
  for (const auto& rule : rules) {
    if (contains(o, rule.needle)) {
      device = rule.device;
      deviceVersion = rule.version;
      performance = rule.performance;
      return true;
    }
  }
  if (contains(o, IPAD_2) || contains(o, IPAD_3)) {
    const bool two = contains(o, IPAD_2);
    const auto number = numberAfterLastComma(o);
    device = IPAD;
    if (two) {
      // The number behind the comma separates models sharing a prefix: "ipad2,4" stays IPAD_2 and
      // "ipad2,5" becomes IPAD_MINI. Likewise below, "ipad3,3" is IPAD_3 and "ipad3,4" is IPAD_4.
      // Without a number the plain model is taken.
      deviceVersion = number && *number >= 5 ? IPAD_MINI : IPAD_2;
    } else {
      deviceVersion = number && *number >= 4 ? IPAD_4 : IPAD_3;
    }
    performance = PERFORMANCE_HIGH;
    return true;
  }
  if (contains(o, IPOD_5)) {
    device = IPOD;
    deviceVersion = IPOD_5;
    performance = PERFORMANCE_HIGH;
    return true;
  }
  if (contains(o, IPHONE_1) || contains(o, IPHONE_3G) || contains(o, IPOD_1) ||
      contains(o, IPOD_2)) {
    // Unsupported models return false with `os` already set to iOS, so the return value must be
    // checked, not the field.
    return false;
  }
  // Models outside the lists get a family name but no version: "iphone7,2" gives IPHONE and high
  // performance.
  for (const char* name : {IPHONE, IPAD, IPOD}) {
    if (contains(o, name)) {
      device = name;
      break;
    }
  }
  performance = PERFORMANCE_HIGH;
  return true;
}

bool DeviceDetectUtils::detect(const std::string& manufacturer,
                               const std::string& operatingSystem) {
  // Forced texts skip the lower-casing, so they must be given in lower case to match.
  const std::string m = forceSystem.empty() ? lower(manufacturer) : forceSystem;
  const std::string o = forceDevice.empty() ? lower(operatingSystem) : forceDevice;
  if (contains(m, OS_IOS)) return detectIos(o);
  // Tested before the desktop names, so an Android manufacturer with the system text "linux" is
  // not taken for a desktop.
  if (contains(m, OS_ANDROID)) {
    os = OS_ANDROID;
    performance = PERFORMANCE_LOW;
    return true;
  }
  for (const char* desktop : {OS_WINDOWS, OS_MAC, OS_LINUX}) {
    if (contains(o, desktop)) {
      os = desktop;
      device = DESKTOP;
      performance = PERFORMANCE_HIGH;
      isDesktop = true;
      return true;
    }
  }
  return false;
}

std::string DeviceDetectUtils::toString() {
  const auto text = [](const std::optional<std::string>& v) { return v ? *v : "null"; };
  return "DETECT\tos: " + text(os) + "\n\tdevice: " + text(device) +
         "\n\tperformance: " + text(performance) + "\n";
}

void DeviceDetectUtils::reset() {
  os.reset();
  device.reset();
  deviceVersion.reset();
  performance.reset();
  isDesktop = false;
  forceSystem.clear();
  forceDevice.clear();
}

}  // namespace umbrakor::game
