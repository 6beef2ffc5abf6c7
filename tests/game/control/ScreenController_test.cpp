// The screen controller's readings of a screen's record: music, parallax factors, plans names.

#include <gtest/gtest.h>

#include "game/control/ScreenController.h"
#include "game/view/ScreenCore.h"

namespace umbrakor::game {
namespace {

// A record holds a plain name and, after a semicolon, a condition, a colon and a second name. The
// second name wins only when its condition is true; an empty record gives an empty name.
TEST(ScreenControllerRecord, MusicFollowsItsCondition) {
  auto isTrue = [](const std::string& name) { return name == "zebatki"; };
  EXPECT_EQ(ScreenController::musicFor("01_cela", isTrue), "01_cela");
  EXPECT_EQ(ScreenController::musicFor("01_cela;zebatki:01_cela_b", isTrue), "01_cela_b");
  EXPECT_EQ(ScreenController::musicFor("01_cela;inne:01_cela_b", isTrue), "01_cela");
  EXPECT_EQ(ScreenController::musicFor("", isTrue), "");
}

// "default" gives (index + 1) / count, so index 0 of 3 gives 1/3 and index 2 gives 1. A positive
// number is used as it stands, while zero, negatives and non-numbers give no value.
TEST(ScreenControllerRecord, LayerFactorsCountEveryEntry) {
  EXPECT_DOUBLE_EQ(*ScreenController::layerFactor("default", 0, 3), 1.0 / 3);
  EXPECT_DOUBLE_EQ(*ScreenController::layerFactor("default", 2, 3), 1.0);
  EXPECT_DOUBLE_EQ(*ScreenController::layerFactor("0.25", 1, 3), 0.25);
  for (const char* none : {"0", "-0.5", "abc", ""}) {
    EXPECT_FALSE(ScreenController::layerFactor(none, 0, 3)) << none;
  }
}

// The id is padded to two digits: 3 gives z03, 12 gives z12.
TEST(ScreenControllerRecord, PlansAreNamedByZoom) {
  ScreenVO screen;
  EXPECT_EQ(ScreenCore::plansAssetName(&screen), "z00_plany");
  ScreenVO zoom;
  zoom.setType("zoom");
  zoom.setId(3);
  EXPECT_EQ(ScreenCore::plansAssetName(&zoom), "z03_plany");
  zoom.setId(12);
  EXPECT_EQ(ScreenCore::plansAssetName(&zoom), "z12_plany");
}

}  // namespace
}  // namespace umbrakor::game
