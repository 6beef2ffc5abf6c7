// The drag slider from the interface library, dragged by a finger through the real hit test.

#include <gtest/gtest.h>

#include "game/view/buttons/PressButton.h"
#include "game/view/screens/MenuClasses.h"
#include "game/view/screens/options/Slider.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game::testing {
namespace {

constexpr Point kAt{300, 400};

class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    MenuClasses::registerAll();  // the options' classes, the slider's among them
    slider = InterfaceLibrary::make<Slider>("Slider");
    ASSERT_TRUE(slider);
    slider->setX(static_cast<float>(kAt.x));
    slider->setY(static_cast<float>(kAt.y));
    navigation->addChild(slider);
    slider->onStart = [this] { ++starts; };
    slider->onStop = [this] { ++stops; };
    slider->onPositionChange = [this] { changes.push_back(slider->position()); };
    frame();
  }
  void TearDown() override {
    slider.reset();
    UiFixture::TearDown();
  }
  /// The knob's centre on the display, shifted by `dx`.
  [[nodiscard]] Point knob(double dx = 0) const {
    return {kAt.x + slider->knob()->x() + dx, kAt.y};
  }

  std::shared_ptr<Slider> slider;
  int starts = 0;
  int stops = 0;
  std::vector<double> changes;
};

TEST_F(SliderTest, SettingThePositionClampsAndPlacesTheKnob) {
  // The knob's 64-wide area stays inside the 300-wide track: its centre runs from 32 to 268.
  EXPECT_DOUBLE_EQ(slider->position(), -1);
  struct Case {
    double set, reads, x;
  };
  for (const auto& c :
       {Case{0, 0, 32}, Case{1.5, 1, 268}, Case{-0.2, 0, 32}, Case{0.5, 0.5, 150}}) {
    SCOPED_TRACE(c.set);
    slider->setPosition(c.set);
    EXPECT_DOUBLE_EQ(slider->position(), c.reads);
    EXPECT_FLOAT_EQ(slider->knob()->x(), static_cast<float>(c.x));
  }
  slider->knob()->setX(100);
  slider->setPosition(0.5);  // unchanged: the knob stays where it was put
  EXPECT_FLOAT_EQ(slider->knob()->x(), 100);
  EXPECT_TRUE(changes.empty()) << "setting calls no handler";
}

TEST_F(SliderTest, APressWithoutMovementStartsAndStopsOnly) {
  slider->init();
  slider->setPosition(0.5);
  press(knob(10));
  release(knob(10));
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(slider->wasMoved());
}

TEST_F(SliderTest, ADragPastTheEndPinsTheKnobAndTheReleaseCountsAnywhere) {
  slider->init();
  slider->setPosition(0.5);
  const Point grab = knob(12);  // off the knob's centre: the knob must not jump
  press(grab);
  move({grab.x + 59, grab.y + 3});
  EXPECT_NEAR(slider->position(), 0.75, 1e-6);
  EXPECT_FLOAT_EQ(slider->knob()->x(), 209);
  move({grab.x + 400, grab.y + 120});  // far past the end and off the knob
  EXPECT_DOUBLE_EQ(slider->position(), 1);
  EXPECT_FLOAT_EQ(slider->knob()->x(), 268);
  const auto calls = changes.size();
  move({grab.x + 500, grab.y + 150});
  EXPECT_EQ(changes.size(), calls) << "pinned at the end, further moves call nothing";
  EXPECT_EQ(stops, 0) << "leaving the knob does not end the drag";
  move(grab);
  EXPECT_DOUBLE_EQ(slider->position(), 0.5);
  release({900, 700});
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(slider->wasMoved()) << "right and back to the start still moved it";
  move({grab.x + 100, grab.y});
  EXPECT_DOUBLE_EQ(slider->position(), 0.5) << "no drag after the release";
}

TEST_F(SliderTest, NoDragBeforeInitOrWhileDisabled) {
  slider->setPosition(0.5);
  press(knob());
  move(knob(50));
  release(knob(50));
  EXPECT_EQ(starts, 0);
  EXPECT_DOUBLE_EQ(slider->position(), 0.5);
  slider->init();
  slider->setEnabled(false);
  press(knob());
  move(knob(50));
  release(knob(50));
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(changes.empty());
  slider->setEnabled(true);
  press(knob());
  move(knob(50));
  release(knob(50));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(changes.empty());
}

}  // namespace
}  // namespace umbrakor::game::testing
