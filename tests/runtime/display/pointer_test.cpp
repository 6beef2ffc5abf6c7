// Pointer routing: which object a press finds, the order of its events, over and out kept up to
// date, clicks, and the placement of the display root on the device.

#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::runtime::testing {
namespace {

// The fill starts at the shape's own origin and x and y only move it, so square(50, 50, 100)
// covers 50 to 150 on both axes of its parent.
std::shared_ptr<Shape> square(float x, float y, float size) {
  auto s = std::make_shared<Shape>();
  s->addRect({0, 0, size, size}, 0xff0000);
  s->setX(x);
  s->setY(y);
  return s;
}

std::shared_ptr<Sprite> sprite(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

class PointerTest : public DisplayTest {
 protected:
  // Objects are told apart by name alone, so a test has to name what it expects. A miss yields the
  // stage itself, which is why tests that probe empty places name it "root" first.
  std::string targetAt(float x, float y) { return stage->hitTarget({x, y})->name(); }
};

TEST_F(PointerTest, SearchFromTheTopMissingInvisibleAndHittingTransparent) {
  stage->setName("root");
  auto below = stage->addChild(sprite("below"));
  // addChild hands back a base pointer, so it is cast back to Sprite before children can be added
  // to it.
  auto above = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("above")));
  std::dynamic_pointer_cast<Sprite>(below)->addChild(square(0, 0, 100));
  above->addChild(square(50, 50, 100));
  // The point (75, 75) lies in both squares, 0 to 100 and 50 to 150, and the one added later wins.
  // (25, 25) lies only in the lower one.
  EXPECT_EQ(targetAt(75, 75), "above");
  EXPECT_EQ(targetAt(25, 25), "below");
  EXPECT_EQ(targetAt(300, 300), "root");
  // Full transparency does not take an object out of the search; only hiding it lets the press
  // through to what lies below.
  above->setAlpha(0);
  EXPECT_EQ(targetAt(75, 75), "above");
  above->setVisible(false);
  EXPECT_EQ(targetAt(75, 75), "below");
}

TEST_F(PointerTest, ABitmapByItsRectangleAShapeByItsFill) {
  stage->setName("root");
  auto pictures = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("picture")));
  pictures->addChild(std::make_shared<Bitmap>(ImagePtr{}, 40, 40));  // no pixels: still its box
  auto ring = std::make_shared<Shape>();
  ShapeData fill;
  // The outer rectangle covers x 100 to 160 and y 0 to 60, the inner one x 115 to 145 and y 15 to
  // 45. Both go into a single path so that the fill rule sees them together.
  fill.path = Shape::rectPath({100, 0, 60, 60});
  for (const auto& c : Shape::rectPath({115, 15, 30, 30})) fill.path.push_back(c);
  // A point inside both rectangles is enclosed twice and so counts as outside: (130, 30) falls
  // through, while (105, 5) is enclosed once and hits.
  fill.rule = FillRule::EvenOdd;
  ring->addFill(fill);
  auto ringHolder = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("ring")));
  ringHolder->addChild(ring);
  EXPECT_EQ(targetAt(20, 20), "picture");
  EXPECT_EQ(targetAt(105, 5), "ring");
  EXPECT_EQ(targetAt(130, 30), "root");  // the hole
}

// The switches of pointer input, each with the target it gives for one press.
TEST_F(PointerTest, InputSwitchesDecideWhoIsTheTarget) {
  struct Case {
    std::string what;
    bool layerEnabled;
    bool layerChildren;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a layer that takes input is the target", true, true, "layer"},
      {"one that takes none lets the tap through", false, true, "button"},
      {"one whose children take none is the target for all", true, false, "layer"},
      {"one with both off is no target and holds none", false, false, "button"},
  };
  for (const Case& c : cases) {
    auto root = sprite("screen");
    // Each case starts from an emptied stage; a layer left over from the case before would take
    // part in the search.
    stage->removeChildren();
    stage->addChild(root);
    auto button = std::dynamic_pointer_cast<Sprite>(root->addChild(sprite("button")));
    // Covers the same area as the square in the layer above it, so the button can be the target
    // only when the layer lets the press through.
    button->addChild(square(0, 0, 100));
    auto layer = std::dynamic_pointer_cast<Sprite>(root->addChild(sprite("layer")));
    auto inner = std::dynamic_pointer_cast<Sprite>(layer->addChild(sprite("inner")));
    inner->addChild(square(0, 0, 100));
    layer->setMouseEnabled(c.layerEnabled);
    layer->setMouseChildren(c.layerChildren);
    // The drawing's direct parent takes no input, so the press has to be settled further up. With
    // the layer's input off as well, the expected target is "button" and not "screen": a lower
    // object that takes input goes before the ancestor both share.
    inner->setMouseEnabled(false);
    EXPECT_EQ(targetAt(50, 50), c.expected) << c.what;
  }
}

TEST_F(PointerTest, ADrawingOfAPassiveContainerWaitsForTheNearestAncestorThatTakesInput) {
  auto door = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("door")));
  // Added after the door but at index 0, so it lies beneath it.
  auto behind = std::dynamic_pointer_cast<Sprite>(stage->addChildAt(sprite("behind"), 0));
  behind->addChild(square(0, 0, 100));
  auto icon = std::dynamic_pointer_cast<Sprite>(door->addChild(sprite("icon")));
  icon->setMouseEnabled(false);
  // Half the size of the square behind, so (25, 25) lies on both drawings and (75, 75) only on the
  // rear one.
  icon->addChild(square(0, 0, 50));
  EXPECT_EQ(targetAt(25, 25), "door");  // the icon counts for the door, whatever lies behind
  EXPECT_EQ(targetAt(75, 75), "behind");
}

TEST_F(PointerTest, AHitAreaReplacesTheDrawingButChildrenThatTakeInputAreStillFound) {
  auto bag = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("bag")));
  bag->addChild(square(0, 0, 100));  // its own drawing, replaced by the area
  // An ordinary child of the bag, placed at x 200 to 250 and hidden below. It still works as the
  // hit area, so visibility plays no part there, and (220, 20) gives the bag.
  auto area = bag->addChild(square(200, 0, 50));
  area->setVisible(false);
  bag->setHitArea(area);
  auto item = std::dynamic_pointer_cast<Sprite>(bag->addChild(sprite("item")));
  item->addChild(square(0, 300, 40));
  stage->setName("root");
  EXPECT_EQ(targetAt(220, 20), "bag");
  // This point is on the bag's own square, which no longer counts once a hit area is set. The item
  // at y 300 to 340 lies outside the area too, yet is found because it takes input itself.
  EXPECT_EQ(targetAt(50, 50), "root");
  EXPECT_EQ(targetAt(20, 320), "item");
}

TEST_F(PointerTest, OverOutPressReleaseClickInOrderWithTheRootCentredOnTheDevice) {
  host.renderer_.width = 1366;  // 16:9: the root's x 0 lies 171 device pixels in
  auto a = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("a")));
  auto b = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("b")));
  a->addChild(square(0, 0, 100));
  b->addChild(square(200, 0, 100));
  std::vector<std::string> log;
  for (auto* s : {a.get(), b.get()}) {
    // ROLL_OVER is not listened for, so its absence from the expected log says nothing about
    // whether it is sent.
    for (const char* type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OUT,
                             MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
      s->addEventListener(type, {}, [&log, s](Event& e) {
        // Keeps one entry per event, from the object it was aimed at, and leaves out what passes
        // through in other phases.
        if (e.eventPhase() == EventPhase::AtTarget) log.push_back(s->name() + ":" + e.type());
      });
    }
  }
  // Input comes in device pixels, so the offset of the centred root is added by hand: (1366 -
  // 1024) / 2 = 171, and device x 221 is x 50 on the root.
  const float dx = 171;
  host.press(dx + 50, 50);  // a finger arrives without moving there first
  host.release(dx + 50, 50);
  host.press(dx + 50, 50);
  // Root x 250 lies in b's square. The release therefore first moves the pointer: a gets its out
  // and rollOut, b its over, and only then does mouseUp go to b. All four inputs are handled by
  // the single step below.
  host.release(dx + 250, 50);  // released elsewhere: no click
  stage->step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver", "a:mouseDown", "a:mouseUp", "a:click",
                                           "a:mouseDown", "a:mouseOut", "a:rollOut", "b:mouseOver",
                                           "b:mouseUp"}));
  EXPECT_FLOAT_EQ(stage->origin().x, 171);
  EXPECT_FLOAT_EQ(stage->origin().y, 0);
}

TEST_F(PointerTest, AFingerAlsoSendsTheTouchNamesAfterTheMouseOnes) {
  auto a = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("a")));
  a->addChild(square(0, 0, 100));
  std::vector<std::string> log;
  for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::TOUCH_BEGIN, MouseEvent::CLICK,
                           MouseEvent::TOUCH_TAP}) {
    a->addEventListener(type, {}, [&log](Event& e) { log.push_back(e.type()); });
  }
  // The last field marks the input as a finger's. Each mouse name is then followed by its touch
  // counterpart, including touchTap after click.
  host.input.emplace_back(PointerInput{PointerInput::Kind::Down, 10, 10, true});
  host.input.emplace_back(PointerInput{PointerInput::Kind::Up, 10, 10, true});
  // The third press adds a lone "mouseDown" at the end of the log, with no "touchBegin" after it.
  host.press(10, 10);  // the mouse sends no touch names
  stage->step();
  EXPECT_EQ(
      log, (std::vector<std::string>{"mouseDown", "touchBegin", "click", "touchTap", "mouseDown"}));
}

TEST_F(PointerTest, OverIsRefreshedOnceAFrameWhenThingsMoveUnderARestingPointer) {
  auto a = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("a")));
  a->addChild(square(0, 0, 100));
  int overs = 0;
  a->addEventListener(MouseEvent::ROLL_OVER, {}, [&](Event&) { ++overs; });
  // The pointer comes to rest off the square, which covers 0 to 100. Moving the square to 250 to
  // 350 then brings it under (300, 300) with no new input, so the count can rise only through the
  // frame's own refresh.
  host.move(300, 300);
  frame();
  EXPECT_EQ(overs, 0);
  a->setX(250);
  a->setY(250);
  frame();
  EXPECT_EQ(overs, 1);
}

TEST_F(PointerTest, AReorderWithinOneParentKeepsThePress) {
  auto rack = std::dynamic_pointer_cast<Sprite>(stage->addChild(sprite("rack")));
  // Gives the stage a second child, so that raising the rack really changes an index, from 0 to 1.
  // It has no drawing and cannot take the press.
  stage->addChild(sprite("other"));
  rack->addChild(square(0, 0, 100));
  int removals = 0, clicks = 0;
  rack->addEventListener(Event::REMOVED, {}, [&](Event&) { ++removals; });
  rack->addEventListener(Event::REMOVED_FROM_STAGE, {}, [&](Event&) { ++removals; });
  // Changes the order between press and release. Were the move done as a removal and a new
  // insertion, the removal listeners would count it; the click must also survive it.
  rack->addEventListener(MouseEvent::MOUSE_DOWN, {},
                         [&](Event&) { stage->setChildIndex(*rack, stage->numChildren() - 1); });
  rack->addEventListener(MouseEvent::CLICK, {}, [&](Event&) { ++clicks; });
  host.press(50, 50);
  host.release(50, 50);
  stage->step();
  EXPECT_EQ(stage->getChildIndex(*rack), 1);
  EXPECT_EQ(removals, 0);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace umbrakor::runtime::testing
