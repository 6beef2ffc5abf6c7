/*
 * Tests the parallax controller in its two input modes, dragging and tilting. Parallax calls the
 * press, move and release handlers directly or sends mouse events through a stage, while Tilt
 * builds its own controller with a fake sensor and steps its frames by hand. Both read the outcome
 * from the x of clips bound to layers, which move against the position by their factor times the
 * maximum shift. The mode switches are static, so Tilt restores them on teardown.
 */
#include "game/control/AccController.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/GameFixture.h"
#include "game/control/FrameTicker.h"
#include "game/control/PerspectiveObject.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/ScreenSize.h"
#include "game/utils/DeviceDetectUtils.h"
#include "platform/HeadlessHost.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/MotionSensor.h"

namespace umbrakor::game {
namespace {

class Parallax : public testing::GameFixture {
 protected:
  void SetUp() override {
    // The base class goes first so that the model starts on the clean state it prepares.
    GameFixture::SetUp();
    auto& model = startModel();
    model.setMaxAccShift(142);
    acc = model.accController.get();
    // One layer takes the full shift, one half of it and one none. With the clips at 100 and a
    // maximum of 142, position -1 puts them at 242, 171 and 100.
    for (double factor : {1.0, 0.5, 0.0}) {
      auto clip = std::make_shared<runtime::Sprite>();
      clip->setX(100);
      auto layer = std::make_shared<PerspectiveObject>();
      layer->init(clip, factor);
      clips.push_back(clip);
      layers.push_back(layer);
      acc->addUpdater(layer);
    }
  }
  float x(int layer) const { return clips[static_cast<std::size_t>(layer)]->x(); }
  /// Presses at x = 0 and moves the pointer to each x in turn.
  void drag(std::initializer_list<double> xs, double y = 0) {
    // There is no release here, so a test can look at the state in mid-drag and must end the drag
    // itself.
    acc->handlePress({0, y});
    for (double to : xs) acc->handleMove({to, y});
  }

  // Borrowed from the model, which owns the controller.
  AccController* acc = nullptr;
  std::vector<std::shared_ptr<runtime::Sprite>> clips;
  std::vector<std::shared_ptr<PerspectiveObject>> layers;
};

TEST_F(Parallax, PositionsComeFromPointsAndStartAtTheLeftEnd) {
  EXPECT_EQ(acc->positionX(), 0);
  // Without a point the view goes to its left end, position -1.
  acc->updateAccWithPoint();
  EXPECT_EQ(acc->positionX(), -1);
  EXPECT_FLOAT_EQ(x(0), 242);
  EXPECT_FLOAT_EQ(x(1), 171);
  EXPECT_FLOAT_EQ(x(2), 100) << "a factor of 0 never moves";
  // A point is measured against the maximum shift of 142, so 500 is cut to position 1 and the full
  // layer lands at 100 - 142 = -42.
  acc->updateAccWithPoint(Point{500, 0});
  EXPECT_EQ(acc->positionX(), 1);
  EXPECT_FLOAT_EQ(x(0), -42);
}

TEST_F(Parallax, DragsMoveTheLayersByTheirShareAndStopAtTheEnds) {
  acc->updateAccWithPoint(Point{0, 0});
  drag({-9});
  // A drag of 300 pixels covers the whole shift of 142, so 9 pixels to the left move the full
  // layer by 4.26, to 95.74.
  EXPECT_FLOAT_EQ(x(0), 100 - 9 * 142.0F / 300);
  EXPECT_FALSE(acc->stageMoved()) << "9 pixels is still a tap";
  // Ten pixels is the distance at which a press starts to count as a drag.
  acc->handleMove({-10});
  EXPECT_TRUE(acc->stageMoved());
  acc->handleRelease();
  EXPECT_TRUE(acc->stageMoved()) << "the flag stays until the next press";

  acc->updateAccWithPoint(Point{0, 0});
  drag({300});
  EXPECT_FLOAT_EQ(x(0), 242);
  EXPECT_FLOAT_EQ(x(1), 171);
  // The pointer overshoots to 600 and comes back to 590. The overshoot must not be stored up, or
  // the layers would stand still until the pointer had returned all the way.
  acc->handleMove({600});
  EXPECT_FLOAT_EQ(x(0), 242) << "beyond the end nothing moves";
  acc->handleMove({590});
  EXPECT_LT(x(0), 242) << "dragging back moves at once";
  acc->handleRelease();

  acc->updateAccWithPoint(Point{0, 0});
  acc->handlePress({0, 0});
  // A move with no distance, then a purely vertical one of 200 pixels: neither may set the flag,
  // although the second is far longer than a tap allows.
  acc->handleMove({0, 0});
  acc->handleMove({0, 200});
  EXPECT_FALSE(acc->stageMoved());
  EXPECT_FLOAT_EQ(x(0), 100) << "a vertical drag moves nothing";
  EXPECT_EQ(clips[0]->y(), 0);
}

TEST_F(Parallax, PausingOrSwitchingOffForgetsTheDrag) {
  acc->updateAccWithPoint(Point{0, 0});
  drag({50});
  ASSERT_TRUE(acc->stageMoved());
  acc->handleRelease();
  // The release before this left the flag set, so it is the pause itself that clears it.
  acc->setPaused(true);
  EXPECT_FALSE(acc->stageMoved()) << "buttons opened while paused take their first tap";
  const float before = x(0);
  acc->handlePress({0, 0});
  // At 80 pixels this would count as a drag if the controller were not paused.
  acc->handleMove({80});
  EXPECT_FALSE(acc->stageMoved());
  EXPECT_FLOAT_EQ(x(0), before) << "moves while paused leave the layers";
  acc->setPaused(false);

  drag({50});
  ASSERT_TRUE(acc->stageMoved());
  acc->setUseAccelerometer(false);
  EXPECT_FALSE(acc->stageMoved());
}

TEST_F(Parallax, LayersAreKeptOnceAndCleaningStopsTheirMoves) {
  // The layer is already registered from SetUp; a second entry must not double its move.
  acc->addUpdater(layers[0]);
  acc->updateAccWithPoint(Point{142, 0});
  EXPECT_FLOAT_EQ(x(0), -42) << "a layer added twice moves once";
  // Removing a layer that was not added must leave the others alone.
  acc->removeUpdater(std::make_shared<PerspectiveObject>());
  acc->removeUpdater(layers[1]);
  acc->updateAccWithPoint(Point{0, 0});
  // The removed layer had half the shift, 100 - 71 = 29. Had it still been registered, the centre
  // position would have brought it back to 100.
  EXPECT_FLOAT_EQ(x(1), 29) << "a removed layer stays where it was";
  acc->clean();
  acc->updateAccWithPoint(Point{-142, 0});
  // A layer still registered would now stand at 242.
  EXPECT_FLOAT_EQ(x(0), 100);
  drag({50});
  EXPECT_TRUE(acc->stageMoved()) << "the flag still works after cleaning";
  acc->handleRelease();
  DeviceDetectUtils::isDesktop = true;
  EXPECT_FALSE(acc->stageMoved()) << "never on a desktop";
}

// Only the screen container matters to the parallax.
class ScreenHolder : public IScreenController {
 public:
  void loadExternalAssets(std::shared_ptr<ScreenVO>) override {}
  ContainerPtr getExternalContent(const std::string&) override { return nullptr; }
  SoundPtr getLoadedSound(const std::string&) override { return nullptr; }
  void blackout(bool, Callback, Callback, double) override {}
  void setScreenBlocked(bool) override {}
  [[nodiscard]] bool screenBlocked() const override { return false; }
  [[nodiscard]] ContainerPtr screenParent() const override { return nullptr; }
  [[nodiscard]] ContainerPtr screenContainer() const override { return container; }
  [[nodiscard]] ContainerPtr screenDummy() const override { return nullptr; }
  void removeScreenFromContainer(bool) override {}
  void hideScreenContainer() override {}
  void restoreScreenContainer() override {}
  void animateAccLayers(Point, std::optional<Point>, Callback, double, Ease, bool) override {}
  // Public so that the test can read mouseChildren, which the controller turns off during a drag
  // and on again at the release.
  std::shared_ptr<runtime::Sprite> container = std::make_shared<runtime::Sprite>();
};

TEST_F(Parallax, APointerDragOnTheDisplayBlocksTheScreensClipsUntilTheRelease) {
  platform::HeadlessHost host{platform::HeadlessOptions{}};
  auto stage = std::make_shared<runtime::Stage>(host);
  auto& model = GameModel::getInstance();
  auto screens = std::make_shared<ScreenHolder>();
  // The controller reaches the screen container through the model, so the holder is registered
  // there.
  model.setScreenController(screens);
  // A second controller, listening to this test's own stage. Its layer wraps the clip at index 0,
  // so x(0) still shows the result.
  AccController drag(&model);
  drag.init(stage.get());
  auto layer = std::make_shared<PerspectiveObject>();
  layer->init(clips[0], 1);
  drag.addUpdater(layer);
  drag.updateAccWithPoint(Point{0, 0});
  const auto send = [&](const char* type, float px) {
    runtime::MouseEvent event(type, true, px, 0);
    stage->dispatchEvent(event);
  };
  send(runtime::MouseEvent::MOUSE_DOWN, 500);
  // Five pixels from the press is still a tap, so the clips keep receiving the mouse.
  send(runtime::MouseEvent::MOUSE_MOVE, 505);
  EXPECT_TRUE(screens->container->mouseChildren());
  send(runtime::MouseEvent::MOUSE_MOVE, 520);
  EXPECT_TRUE(drag.stageMoved());
  EXPECT_FALSE(screens->container->mouseChildren()) << "the drag is not a tap on a clip";
  // The shift counts the whole way from the press at 500 to 520, not just the last move: 20 * 142
  // / 300 is about 9.47.
  EXPECT_FLOAT_EQ(x(0), 100 + 20 * 142.0F / 300);
  send(runtime::MouseEvent::MOUSE_UP, 520);
  EXPECT_TRUE(screens->container->mouseChildren());
  send(runtime::MouseEvent::MOUSE_MOVE, 600);
  EXPECT_FLOAT_EQ(x(0), 100 + 20 * 142.0F / 300) << "no move without a press";
  drag.setUseAccelerometer(false);
  send(runtime::MouseEvent::MOUSE_DOWN, 0);
  send(runtime::MouseEvent::MOUSE_MOVE, 100);
  EXPECT_FALSE(drag.stageMoved()) << "input switched off";
}

// A sensor that gives the readings a test sends it, to a listener whose owner still lives.
class FakeSensor : public runtime::MotionSensor {
 public:
  [[nodiscard]] bool available() const override { return on; }
  void setUpdateInterval(double milliseconds) override { interval = milliseconds; }
  void setListener(const runtime::LifeToken& owner, Listener value) override {
    listenerOwner = owner;
    listener = std::move(value);
  }
  void removeListener(const runtime::LifeToken& /*owner*/) override { listener = nullptr; }
  void send(double x, double y = 0, double z = 1) {
    // Readings are dropped once the listener's owner has gone, because the call would otherwise
    // reach a destroyed controller.
    if (!listener || !runtime::alive(listenerOwner)) return;
    // The copy keeps the function alive if the listener removes itself during the call.
    const auto call = listener;
    call({x, y, z, 0});
  }

  bool on = true;
  double interval = 0;
  Listener listener;
  runtime::LifeToken listenerOwner;
};

// The tilt mode on a display root of its own, with one layer of factor 1 drawn at x = 100.
class Tilt : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    startModel().setMaxAccShift(142);
    // Selects the tilt mode. It has to be set before start, because the controller takes up its
    // input when it is initialised.
    AccController::clickAndMove = false;
    stage = std::make_shared<runtime::Stage>(host);
    // The per-frame listeners that the tests count are registered with the ticker, which needs
    // this stage.
    FrameTicker::getInstance().setStage(stage.get());
    clip->setX(100);
    layer->init(clip, 1);
  }
  void TearDown() override {
    AccController::clickAndMove = true;
    AccController::useKeyboard = false;
    // The controller goes before the base class drops the singletons it works with, and while the
    // stage and the sensor still exist.
    acc.reset();
    GameFixture::TearDown();
  }
  /// Starts the controller with `sensor` (null: none) and its one layer.
  AccController& start(runtime::MotionSensor* source) {
    acc = std::make_unique<AccController>(&GameModel::getInstance());
    acc->init(stage.get(), source);
    acc->addUpdater(layer);
    return *acc;
  }
  /// Moves the pointer to a point of the display root.
  void pointerTo(float px, float py) {
    // Input arrives in display coordinates, so the stage's origin is added to reach the wanted
    // point; the step then delivers the queued move.
    const auto origin = stage->origin();
    host.queueInput(runtime::PointerInput{runtime::PointerInput::Kind::Move,
                                          px + static_cast<float>(origin.x),
                                          py + static_cast<float>(origin.y), false});
    stage->step();
  }
  void frames(int count) {
    // Calling frameUpdate directly gives an exact number of filter steps, independent of the
    // ticker.
    for (int i = 0; i < count; ++i) acc->frameUpdate();
  }

  platform::HeadlessHost host{platform::HeadlessOptions{}};
  std::shared_ptr<runtime::Stage> stage;
  std::shared_ptr<runtime::Sprite> clip = std::make_shared<runtime::Sprite>();
  std::shared_ptr<PerspectiveObject> layer = std::make_shared<PerspectiveObject>();
  FakeSensor sensor;
  std::unique_ptr<AccController> acc;
};

TEST_F(Tilt, FrameWorkStartsAtTheFirstPointerMoveAndStopsWhenSwitchedOff) {
  auto& tilt = start(&sensor);
  EXPECT_TRUE(tilt.hasSensor());
  // An interval of 33.3 milliseconds asks for 30 readings a second.
  EXPECT_DOUBLE_EQ(sensor.interval, 1000.0 / 30);
  ASSERT_TRUE(sensor.listener) << "readings are listened to once the input is on";
  auto& ticker = FrameTicker::getInstance();
  EXPECT_EQ(ticker.listenerCount(), 0) << "no per-frame work before the pointer moves";
  pointerTo(10, 10);
  // The second move shows that the frame work is not registered again.
  pointerTo(20, 10);
  EXPECT_EQ(ticker.listenerCount(), 1) << "registered once, at the first move";
  tilt.setUseAccelerometer(false);
  EXPECT_EQ(ticker.listenerCount(), 0);
  EXPECT_FALSE(sensor.listener);
  pointerTo(30, 10);
  EXPECT_EQ(ticker.listenerCount(), 0);

  // Switched on again in the drag mode, the controller drags and ignores the pointer's moves.
  AccController::clickAndMove = true;
  // The mode is taken up at the moment of switching on, so the flag is changed first.
  tilt.setUseAccelerometer(true);
  EXPECT_FALSE(sensor.listener);
  pointerTo(40, 10);
  EXPECT_EQ(ticker.listenerCount(), 0);
  tilt.updateAccWithPoint(Point{0, 0});
  tilt.handlePress({0, 0});
  // The full 300 pixels to the right bring the clip to its end, 100 + 142.
  tilt.handleMove({300, 0});
  EXPECT_FLOAT_EQ(clip->x(), 242);
}

TEST_F(Tilt, TheLayersFollowTheFilteredTiltUpToTheFullShift) {
  auto& tilt = start(&sensor);
  // A reading of 0.3 corresponds to position 1.
  sensor.send(0.3);  // the full tilt to the right
  frames(1);
  EXPECT_NEAR(tilt.positionX(), 0.15, 1e-9) << "a new reading weighs 0.15";
  frames(1);
  // The second frame adds 0.15 of what is left: 0.15 + 0.15 * 0.85 = 0.2775, which equals 1 - 0.85
  // * 0.85.
  EXPECT_NEAR(tilt.positionX(), 1 - 0.85 * 0.85, 1e-9);
  frames(80);
  // A tolerance of one pixel is needed because steps of a pixel or less are not passed on, so the
  // view may stop just short of the end.
  EXPECT_NEAR(tilt.positionX() * 142, 142, 1) << "the filter settles on the full shift";
  EXPECT_NEAR(clip->x(), 100 - 142, 1);
  EXPECT_EQ(clip->y(), 0) << "layers never move vertically";

  // The y and z values are extreme as well, to show that pitch does not reach the layers.
  sensor.send(-3, 5, -1);  // far beyond the full tilt to the left, pitched backwards
  frames(80);
  EXPECT_DOUBLE_EQ(tilt.positionX(), -1) << "the shift stops at its end";
  EXPECT_FLOAT_EQ(clip->x(), 242);
  EXPECT_EQ(clip->y(), 0);
}

TEST_F(Tilt, SensorNoiseOfAPixelOrLessMovesNothing) {
  auto& tilt = start(&sensor);
  // The reading is scaled so that the filter ends at 0.9 / 142 of the full shift, just under the
  // one pixel that would move the view.
  sensor.send(0.9 / 142 * 0.3);  // settles 0.9 pixels from the centre
  frames(120);
  EXPECT_EQ(tilt.positionX(), 0) << "no position was ever given";
  EXPECT_FLOAT_EQ(clip->x(), 100);

  sensor.send(0.3);
  frames(120);
  const float settled = clip->x();
  // The same small difference, this time from a view already at full tilt, so the dead zone holds
  // around the current position and not just around the centre.
  sensor.send(0.3 - 0.9 / 142 * 0.3);  // back by less than a pixel
  frames(120);
  EXPECT_FLOAT_EQ(clip->x(), settled);
}

TEST_F(Tilt, PausedFramesKeepTheLayersAndASetPositionIsCarriedOn) {
  auto& tilt = start(&sensor);
  tilt.setPaused(true);
  sensor.send(0.3);
  // Sixty frames would nearly complete the move if the pause did not hold it.
  frames(60);
  EXPECT_FLOAT_EQ(clip->x(), 100) << "paused";
  tilt.setPaused(false);
  frames(1);
  EXPECT_LT(clip->x(), 100) << "the reading kept during the pause is used at once";

  // This sets position 1 from outside. The next frame blends 0.85 * 1 with 0.15 * 1 and stays at
  // 1; had the filter kept its old value, the view would jump back.
  tilt.updateAccWithPoint(Point{142, 0});
  frames(1);
  EXPECT_DOUBLE_EQ(tilt.positionX(), 1) << "the filter carries on from the set position";
}

TEST_F(Tilt, WithoutASensorThePointerStandsInForTheTilt) {
  // Has to precede start, because the controller asks for availability when it is initialised.
  sensor.on = false;
  auto& tilt = start(&sensor);
  EXPECT_FALSE(tilt.hasSensor()) << "a sensor that gives no readings is not used";
  EXPECT_FALSE(sensor.listener);
  const double width = ScreenSize::width;
  const double middle = ScreenSize::center().y;
  // The pointer is 300 units beyond the right edge, so its value must be cut to the full tilt.
  pointerTo(static_cast<float>(width + 300), static_cast<float>(middle));
  frames(120);
  EXPECT_NEAR(tilt.positionX() * 142, 142, 1) << "the right edge, and beyond it, is full tilt";
  pointerTo(static_cast<float>(width / 2), static_cast<float>(middle));
  frames(120);
  EXPECT_NEAR(tilt.positionX() * 142, 0, 1);

  // With the arrow keys standing in, and none held, the view rests at the centre.
  tilt.setUseAccelerometer(false);
  AccController::useKeyboard = true;
  tilt.setUseAccelerometer(true);
  // The left edge would mean full tilt to the left if the pointer still counted, so resting at the
  // centre shows that it is ignored.
  pointerTo(0, 0);
  frames(120);
  EXPECT_NEAR(tilt.positionX() * 142, 0, 1);
}

TEST_F(Tilt, ThePointerAcrossTheScreenSetsThePosition) {
  AccController::clickAndMove = true;
  // Null means there is no sensor; the drag mode used here does not need one.
  auto& view = start(nullptr);
  view.setPositionToMouse();
  EXPECT_DOUBLE_EQ(view.positionX(), -1) << "the pointer starts at the left edge";
  // The position is 2 * x / width - 1, cut at 1. A quarter of the width gives -0.5, which puts the
  // clip at 100 + 71 = 171, and twice the width gives 1 again.
  const struct {
    float x;
    double position;
  } cases[] = {{0, -1},
               {static_cast<float>(ScreenSize::width) / 4, -0.5},
               {static_cast<float>(ScreenSize::width) / 2, 0},
               {static_cast<float>(ScreenSize::width), 1},
               {static_cast<float>(ScreenSize::width) * 2, 1}};
  for (const auto& c : cases) {
    pointerTo(c.x, 0);
    view.setPositionToMouse();
    EXPECT_NEAR(view.positionX(), c.position, 1e-9) << "pointer x " << c.x;
    EXPECT_NEAR(clip->x(), 100 - c.position * 142, 1e-3);
  }
}

TEST(PerspectiveObject, UnboundOrDisposedLayersNeverMove) {
  PerspectiveObject empty;
  empty.setMnoznik(1);
  // No clip has been bound, so the update has nothing to move and must simply return.
  empty.update(1, 0, 142);
  auto clip = std::make_shared<runtime::Sprite>();
  clip->setName("far");
  PerspectiveObject layer;
  layer.init(clip, 0.5);
  EXPECT_EQ(layer.referenceName(), "far");
  layer.update(-1, 0, 100);
  // The clip started at 0, and position -1 with factor 0.5 and shift 100 moves it by 50 to the
  // right.
  EXPECT_FLOAT_EQ(clip->x(), 50);
  layer.dispose();
  // A layer still bound would go to -50. Disposing lets go of the clip without putting it back, so
  // it keeps its last place.
  layer.update(1, 0, 100);
  EXPECT_FLOAT_EQ(clip->x(), 50);
  EXPECT_EQ(layer.referenceName(), "");
  EXPECT_EQ(layer.mnoznik(), 0);
}

}  // namespace
}  // namespace umbrakor::game
