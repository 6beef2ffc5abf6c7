#pragma once
// Which system and device the game runs on, and its performance class. Decided once at start-up
// from the runtime's manufacturer and system texts; the Android edition forces "android".

#include <optional>
#include <string>

namespace umbrakor::game {

class DeviceDetectUtils {
 public:
  static constexpr const char* OS_WINDOWS = "windows";
  static constexpr const char* OS_MAC = "mac";
  static constexpr const char* OS_LINUX = "linux";
  static constexpr const char* OS_ANDROID = "android";
  static constexpr const char* OS_IOS = "ios";
  static constexpr const char* DESKTOP = "desktop";
  static constexpr const char* IPHONE = "iphone";
  static constexpr const char* IPAD = "ipad";
  static constexpr const char* IPOD = "ipod";
  static constexpr const char* PERFORMANCE_LOW = "low";
  static constexpr const char* PERFORMANCE_HIGH = "high";
  static constexpr const char* IPHONE_1 = "iphone1,1";
  static constexpr const char* IPHONE_3G = "iphone1,2";
  static constexpr const char* IPHONE_3GS = "iphone2";
  static constexpr const char* IPHONE_4 = "iphone3";
  static constexpr const char* IPHONE_4S = "iphone4";
  static constexpr const char* IPHONE_5 = "iphone5";
  static constexpr const char* IPHONE_5S = "iphone6";
  static constexpr const char* IPHONE_6PLUS = "iphone7,1";
  static constexpr const char* IPHONE_6 = "iphone7,2";
  static constexpr const char* IPOD_1 = "ipod1";
  static constexpr const char* IPOD_2 = "ipod2";
  static constexpr const char* IPOD_3 = "ipod3";
  static constexpr const char* IPOD_4 = "ipod4";
  static constexpr const char* IPOD_5 = "ipod5";
  static constexpr const char* IPOD_5_8 = "ipod5,8";
  static constexpr const char* IPOD_X = "ipod6";
  static constexpr const char* IPAD_1 = "ipad1";
  static constexpr const char* IPAD_2 = "ipad2";
  static constexpr const char* IPAD_MINI = "ipad2,5";
  static constexpr const char* IPAD_3 = "ipad3";
  static constexpr const char* IPAD_4 = "ipad3,4";
  static constexpr const char* IPAD_3_5 = "ipad3,5";
  static constexpr const char* IPAD_X = "ipad4";
  static constexpr const char* IOS_4 = "os 4";
  static constexpr const char* IOS_5 = "os 5";
  static constexpr const char* IOS_6 = "os 6";

  // Results; unset until `detect` has decided them.
  static inline std::optional<std::string> os;
  static inline std::optional<std::string> device;
  static inline std::optional<std::string> deviceVersion;
  static inline std::optional<std::string> performance;
  static inline bool isDesktop = false;
  /// When not "", stands in for the runtime's manufacturer text.
  static inline std::string forceSystem;
  /// When not "", stands in for the runtime's operating-system text.
  static inline std::string forceDevice;

  /// Decides the fields from the two runtime texts; false for an unsupported device or system.
  static bool detect(const std::string& manufacturer, const std::string& operatingSystem);
  static std::string toString();
  /// Unsets every result and both overrides.
  static void reset();

 private:
  static bool detectIos(const std::string& o);
};

}  // namespace umbrakor::game
