#include "game/control/AccController.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/GameFixture.h"
#include "game/control/PerspectiveObject.h"
#include "game/interfaces/IScreenController.h"
#include "game/utils/DeviceDetectUtils.h"
#include "platform/HeadlessHost.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

class Parallax : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto& model = startModel();
    model.setMaxAccShift(142);
    acc = model.accController.get();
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
    acc->handlePress({0, y});
    for (double to : xs) acc->handleMove({to, y});
  }

  AccController* acc = nullptr;
  std::vector<std::shared_ptr<runtime::Sprite>> clips;
  std::vector<std::shared_ptr<PerspectiveObject>> layers;
};

TEST_F(Parallax, PositionsComeFromPointsAndStartAtTheLeftEnd) {
  EXPECT_EQ(acc->positionX(), 0);
  acc->updateAccWithPoint();
  EXPECT_EQ(acc->positionX(), -1);
  EXPECT_FLOAT_EQ(x(0), 242);
  EXPECT_FLOAT_EQ(x(1), 171);
  EXPECT_FLOAT_EQ(x(2), 100) << "a factor of 0 never moves";
  acc->updateAccWithPoint(Point{500, 0});
  EXPECT_EQ(acc->positionX(), 1);
  EXPECT_FLOAT_EQ(x(0), -42);
}

TEST_F(Parallax, DragsMoveTheLayersByTheirShareAndStopAtTheEnds) {
  acc->updateAccWithPoint(Point{0, 0});
  drag({-9});
  EXPECT_FLOAT_EQ(x(0), 100 - 9 * 142.0F / 300);
  EXPECT_FALSE(acc->stageMoved()) << "9 pixels is still a tap";
  acc->handleMove({-10});
  EXPECT_TRUE(acc->stageMoved());
  acc->handleRelease();
  EXPECT_TRUE(acc->stageMoved()) << "the flag stays until the next press";

  acc->updateAccWithPoint(Point{0, 0});
  drag({300});
  EXPECT_FLOAT_EQ(x(0), 242);
  EXPECT_FLOAT_EQ(x(1), 171);
  acc->handleMove({600});
  EXPECT_FLOAT_EQ(x(0), 242) << "beyond the end nothing moves";
  acc->handleMove({590});
  EXPECT_LT(x(0), 242) << "dragging back moves at once";
  acc->handleRelease();

  acc->updateAccWithPoint(Point{0, 0});
  acc->handlePress({0, 0});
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
  acc->setPaused(true);
  EXPECT_FALSE(acc->stageMoved()) << "buttons opened while paused take their first tap";
  const float before = x(0);
  acc->handlePress({0, 0});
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
  acc->addUpdater(layers[0]);
  acc->updateAccWithPoint(Point{142, 0});
  EXPECT_FLOAT_EQ(x(0), -42) << "a layer added twice moves once";
  acc->removeUpdater(std::make_shared<PerspectiveObject>());
  acc->removeUpdater(layers[1]);
  acc->updateAccWithPoint(Point{0, 0});
  EXPECT_FLOAT_EQ(x(1), 29) << "a removed layer stays where it was";
  acc->clean();
  acc->updateAccWithPoint(Point{-142, 0});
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
  std::shared_ptr<runtime::Sprite> container = std::make_shared<runtime::Sprite>();
};

TEST_F(Parallax, APointerDragOnTheDisplayBlocksTheScreensClipsUntilTheRelease) {
  platform::HeadlessHost host{platform::HeadlessOptions{}};
  auto stage = std::make_shared<runtime::Stage>(host);
  auto& model = GameModel::getInstance();
  auto screens = std::make_shared<ScreenHolder>();
  model.setScreenController(screens);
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
  send(runtime::MouseEvent::MOUSE_MOVE, 505);
  EXPECT_TRUE(screens->container->mouseChildren());
  send(runtime::MouseEvent::MOUSE_MOVE, 520);
  EXPECT_TRUE(drag.stageMoved());
  EXPECT_FALSE(screens->container->mouseChildren()) << "the drag is not a tap on a clip";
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

TEST(PerspectiveObject, UnboundOrDisposedLayersNeverMove) {
  PerspectiveObject empty;
  empty.setMnoznik(1);
  empty.update(1, 0, 142);
  auto clip = std::make_shared<runtime::Sprite>();
  clip->setName("far");
  PerspectiveObject layer;
  layer.init(clip, 0.5);
  EXPECT_EQ(layer.referenceName(), "far");
  layer.update(-1, 0, 100);
  EXPECT_FLOAT_EQ(clip->x(), 50);
  layer.dispose();
  layer.update(1, 0, 100);
  EXPECT_FLOAT_EQ(clip->x(), 50);
  EXPECT_EQ(layer.referenceName(), "");
  EXPECT_EQ(layer.mnoznik(), 0);
}

}  // namespace
}  // namespace umbrakor::game
