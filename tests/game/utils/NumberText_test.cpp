/*
 * Checks that numbers turn into text and back in a fixed form, whatever decimal separator the C
 * locale uses. The two-digit table is run once under the default locale and once under a comma
 * locale, which is found on the machine or built in a temporary folder. The remaining cases cover
 * shortest formatting, parsing of whole texts and 32-bit wrapping.
 */
#include "game/utils/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace umbrakor::game {
namespace {

struct PrecisionCase {
  double value;
  const char* text;
};

void expectTwoDigits() {
  // Rounding follows the stored binary value. 0.125 is an exact tie and moves away from zero to
  // 0.13, as -0.125 does to -0.13, while 0.145 and 0.995 are stored slightly below the tie and
  // round down. 99.5 rounds to 100, which two digits can only show as 1.0e+2.
  const PrecisionCase cases[] = {
      {0.5, "0.50"},   {1, "1.0"},          {0, "0.0"},       {0.125, "0.13"},   {0.999, "1.0"},
      {0.05, "0.050"}, {0.8, "0.80"},       {0.145, "0.14"},  {0.995, "0.99"},   {0.35, "0.35"},
      {12.5, "13"},    {0.0001, "0.00010"}, {1e-7, "1.0e-7"}, {-0.125, "-0.13"}, {99.5, "1.0e+2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText::toPrecision(c.value, 2), c.text) << "for " << c.value;
  }
}

TEST(NumberText, TwoSignificantDigitsRoundTiesUpAndKeepTrailingZeros) { expectTwoDigits(); }

// Makes a locale whose decimal separator is a comma; empty when the machine cannot.
std::string commaLocale() {
  for (const char* name : {"de_DE.UTF-8", "pl_PL.UTF-8", "fr_FR.UTF-8"}) {
    // A successful setlocale also activates the locale, so a non-empty result means that it is
    // already in force.
    if (std::setlocale(LC_NUMERIC, name) != nullptr) return name;
  }
  // A folder of this process only: other test runs may make the same locale at the same time.
  const auto dir =
      std::filesystem::temp_directory_path() / ("umbrakor-locales-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i pl_PL -f UTF-8 " + (dir / "pl_PL.UTF-8").string() + " > /dev/null 2>&1";
  // A non-zero exit status is accepted when the locale was written anyway; only a failure without
  // output gives up.
  if (std::system(command.c_str()) != 0 && !std::filesystem::exists(dir / "pl_PL.UTF-8")) return "";
  // The C library searches this folder for locales, so the variable must be set before setlocale
  // is called.
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") != nullptr ? "pl_PL.UTF-8" : "";
}

TEST(NumberText, WritesAndReadsTheSameUnderACommaLocale) {
  const std::string name = commaLocale();
  if (name.empty()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
  // Proves that the comma is really active; otherwise the checks below would pass without testing
  // anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  expectTwoDigits();
  EXPECT_EQ(NumberText::format(12.5), "12.5");
  EXPECT_EQ(NumberText::parse("0.25"), 0.25);
  EXPECT_FALSE(NumberText::parse("0,25"));
  // The numeric locale applies to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_NUMERIC, "C");
  if (const char* made = std::getenv("LOCPATH")) {
    std::error_code error;
    std::filesystem::remove_all(made, error);
  }
  unsetenv("LOCPATH");
}

TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
  EXPECT_EQ(NumberText::format(1), "1");
  EXPECT_EQ(NumberText::format(-3), "-3");
  EXPECT_EQ(NumberText::format(0.1), "0.1");
  EXPECT_EQ(NumberText::format(1e21), "1e+21");
  EXPECT_EQ(NumberText::format(NAN), "NaN");
}

TEST(NumberText, ParsesWholeTextsOnly) {
  EXPECT_EQ(NumberText::parse(" 12.5 "), 12.5);
  EXPECT_EQ(NumberText::parse(""), 0.0);
  // Blank text reads as 0, unlike text with other characters, which gives no value.
  EXPECT_EQ(NumberText::parse("  "), 0.0);
  EXPECT_FALSE(NumberText::parse("12px"));
  EXPECT_FALSE(NumberText::parse("abc"));
  EXPECT_EQ(NumberText::intOf("12.7"), 12);
  // Conversion cuts toward zero, so -2.5 gives -2 and not -3.
  EXPECT_EQ(NumberText::intOf("-2.5"), -2);
  EXPECT_EQ(NumberText::intOf("abc"), 0);
  // Values wrap modulo 2^32: 4294967301 leaves 5, and 2147483648 is one past the largest signed
  // value and becomes the smallest.
  EXPECT_EQ(NumberText::toInt32(4294967296.0 + 5), 5);
  EXPECT_EQ(NumberText::toInt32(2147483648.0), -2147483648);
  EXPECT_EQ(NumberText::toUint32(-1), 4294967295U);
}

}  // namespace
}  // namespace umbrakor::game
