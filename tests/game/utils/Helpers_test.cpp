/*
 * Checks the small helpers for numbers, strings, device detection and logging, mostly at their
 * edges: NaN, negative and wrapped numbers, escaped line breaks, overlapping device rules and the
 * numbering of log lines. The math and string helpers are called as plain functions. Device
 * detection and the logger keep static state, so their tests reset it around each use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/Logger.h"
#include "game/utils/MathUtils.h"
#include "game/utils/StringUtils.h"

namespace umbrakor::game {
namespace {

TEST(MathUtils, CeilingAndIntegerValidationFollowTheThirtyTwoBitConversion) {
  EXPECT_EQ(MathUtils::fastCeil(2), 2);
  EXPECT_EQ(MathUtils::fastCeil(2.5), 3);
  EXPECT_EQ(MathUtils::fastCeil(-2.5), -2);
  EXPECT_EQ(MathUtils::fastCeil(-0.5), 0);
  EXPECT_EQ(MathUtils::fastCeil(NAN), 0);
  // The text is cut to 12 and then limited to the maximum of 10.
  EXPECT_EQ(MathUtils::validateInt(std::string("12.7"), 5, 0, 10), 10);
  EXPECT_EQ(MathUtils::validateInt(Value{}, 5), 5);
  // The default replaces only an absent value; text that is present but not a number becomes 0.
  EXPECT_EQ(MathUtils::validateInt(std::string("abc"), 5), 0);
  // Negative input wraps modulo 2^32, so -1 becomes 4294967295 and the default of 7 is not used.
  EXPECT_EQ(MathUtils::validateUInt(-1.0, 7), 4294967295U);
  EXPECT_TRUE(MathUtils::isEven(-4));
  EXPECT_FALSE(MathUtils::isEven(2.5));
  EXPECT_FALSE(MathUtils::isEven(NAN));
  EXPECT_TRUE(std::isnan(MathUtils::fastABS(NAN)));
  // Comparisons with NaN are false, so the second operand is returned. Swapping the arguments
  // changes the result: NaN here, 1 on the next line.
  EXPECT_TRUE(std::isnan(MathUtils::fastMax(1, NAN))) << "a NaN operand gives b";
  EXPECT_EQ(MathUtils::fastMax(NAN, 1), 1);
  EXPECT_EQ(MathUtils::fastMin(2, 2), 2);
  // Distance 1 at angle 0 lands on (0, 1), so angles are measured from the positive y axis, not
  // from x.
  const auto p = MathUtils::rotateAroundPoint({0, 0}, 1, 0);
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 1);
}

TEST(StringUtils, CorrectStringTrimsFirstThenUnescapesLineBreaks) {
  // The input holds a backslash and an n, not a line break. Trimming after the conversion would
  // strip the new line break from the end.
  EXPECT_EQ(StringUtils::correctString(std::string("  hello\\n  ")), "hello\n");
  EXPECT_EQ(StringUtils::correctString(std::string("\\nA\r\nB\\N")), "\nA\nB\n");
  EXPECT_EQ(StringUtils::correctString(std::nullopt), "   ");
  // Counts characters, not bytes: the word takes seven bytes in UTF-8.
  EXPECT_EQ(StringUtils::characterCount("żółw"), 4U);
}

// One row of input and expected fields. A null pointer means that the field must stay unset.
struct DetectCase {
  const char* manufacturer;
  const char* os;
  bool result;
  const char* osField;
  const char* device;
  const char* version;
  const char* performance;
};

TEST(DeviceDetectUtils, RulesMatchByContainmentInTheirOrder) {
  // Rule order shows where names overlap: "iPad2,5" keeps its full version while "iPad2,1" falls
  // to the shorter "ipad2", and "iPad11,3" matches "ipad1" because that text is contained in it.
  // "Android Linux" counts as android, not linux. The iPhone1,2 row fails although the system was
  // already set, so a false result does not mean that all fields are empty.
  const DetectCase cases[] = {
      {"iOS", "iPhone OS 7.1 iPad2,5", true, "ios", "ipad", "ipad2,5", "high"},
      {"iOS", "iPhone OS 6.0 iPad2,1", true, "ios", "ipad", "ipad2", "high"},
      {"iOS", "iPhone OS 7.0 iPad3,4", true, "ios", "ipad", "ipad3,4", "high"},
      {"iOS", "iPhone OS 13.1 iPad11,3", true, "ios", "ipad", "ipad1", "low"},
      {"iOS", "iPhone OS 12.1 iPhone11,2", true, "ios", "iphone", nullptr, "high"},
      {"iOS", "iPhone OS 4.2 iPhone1,2", false, "ios", nullptr, nullptr, nullptr},
      {"Linux", "Linux 3.2", true, "linux", "desktop", nullptr, "high"},
      {"Windows", "Solaris 11", false, nullptr, nullptr, nullptr, nullptr},
      {"Android Linux", "Linux 6.1", true, "android", nullptr, nullptr, "low"},
  };
  const auto field = [](const std::optional<std::string>& v) { return v ? *v : "(unset)"; };
  const auto want = [](const char* v) { return std::string(v != nullptr ? v : "(unset)"); };
  for (const auto& c : cases) {
    // The results are static, so a field left by the previous row could otherwise pass as a match.
    DeviceDetectUtils::reset();
    EXPECT_EQ(DeviceDetectUtils::detect(c.manufacturer, c.os), c.result) << c.os;
    EXPECT_EQ(field(DeviceDetectUtils::os), want(c.osField)) << c.os;
    EXPECT_EQ(field(DeviceDetectUtils::device), want(c.device)) << c.os;
    EXPECT_EQ(field(DeviceDetectUtils::deviceVersion), want(c.version)) << c.os;
    EXPECT_EQ(field(DeviceDetectUtils::performance), want(c.performance)) << c.os;
  }
  DeviceDetectUtils::reset();
}

TEST(DeviceDetectUtils, AForcedSystemDecidesWhateverTheDeviceSays) {
  DeviceDetectUtils::reset();
  DeviceDetectUtils::forceSystem = "android";
  // The same arguments would give a linux desktop without the forced system.
  EXPECT_TRUE(DeviceDetectUtils::detect("Linux", "Linux 6.1"));
  EXPECT_EQ(DeviceDetectUtils::os, "android");
  EXPECT_EQ(DeviceDetectUtils::performance, "low");
  EXPECT_FALSE(DeviceDetectUtils::isDesktop);
  EXPECT_FALSE(DeviceDetectUtils::device);
  EXPECT_EQ(DeviceDetectUtils::toString(),
            "DETECT\tos: android\n\tdevice: null\n\tperformance: low\n");
  DeviceDetectUtils::reset();
}

TEST(Logger, NumbersItsLinesAfterTheVersionAndDropsLowPriorities) {
  Logger::resetForTests();
  std::vector<std::string> lines;
  Logger::setSink([&](const std::string& line) { lines.push_back(line); });
  // Dropped while logging is off, and it takes no number.
  Logger::log("silent while off");
  // The version is held until logging starts, so its line appears after the activation line
  // although it was set earlier.
  Logger::setVersion("1.0.2");
  Logger::setActive(true);
  Logger::log("a");
  Logger::log("b", Logger::ERROR);
  // Priority -1 drops the line before it is numbered, so the next line gets 2 and leaves no gap.
  Logger::log("c", Logger::LOG, -1);
  Logger::logFunction("save", "", "x");
  const std::vector<std::string> expected = {
      "[ LOG ] SET ACTIVE: true", "WERSJA: 1.0.2", "0\t[ LOG ] - a", "1\t[ LOG ] - : [ ERROR ] : b",
      "2\t[ LOG ] - : [ ERROR ] : Dla funkcji save nie istnieje obiekt 'parent'"};
  EXPECT_EQ(lines, expected);
  Logger::resetForTests();
}

}  // namespace
}  // namespace umbrakor::game
