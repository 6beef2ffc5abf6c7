/*
 * Checks two static helpers of the options panel against tables of cases: the text written for a
 * volume and whether a slider move sounds a tick.
 */
#include "game/view/screens/options/OptionsClip.h"

#include <gtest/gtest.h>

namespace umbrakor::game {
namespace {

TEST(OptionsClip, VolumesAreWrittenWithTwoSignificantDigitsAndTrailingZeros) {
  const struct {
    double volume;
    const char* text;
  } cases[] = {{1, "1.0"},      {0, "0.0"},         {0.5, "0.50"},
               {0.05, "0.050"}, {0.333333, "0.33"}, {0.996, "1.0"}};
  for (const auto& c : cases) EXPECT_EQ(OptionsClip::volumeText(c.volume), c.text) << c.volume;
}

TEST(OptionsClip, ATickSoundsOnlyWhenTheWholeStepChanges) {
  const struct {
    // The cases fit steps of 0.05: 0.14 to 0.16 crosses 0.15, while 0.0 to 0.049 stays below the
    // first boundary.
    double last, now;
    bool ticks;
  } cases[] = {{0.10, 0.14, false}, {0.14, 0.16, true}, {0.16, 0.14, true},
               {0.0, 0.049, false}, {0.95, 1.0, true},  {0.5, 0.5, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(OptionsClip::crossesStep(c.last, c.now), c.ticks) << c.last << " -> " << c.now;
  }
}

}  // namespace
}  // namespace umbrakor::game
