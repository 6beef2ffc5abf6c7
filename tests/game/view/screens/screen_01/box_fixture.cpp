/*
 * Runs the box's close-up on a headless host: SetUp() builds host, stage and movie, and the
 * pointer helpers queue an input and step the stage at once. Only runFrames() lets the host's time
 * pass.
 */
#include "game/view/screens/screen_01/BoxFixture.h"

#include "game/control/FrameTicker.h"
#include "game/params/GameParams.h"
#include "game/view/InteractionClasses.h"
#include "game/view/screens/screen_01/Screen01Classes.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/AssetPaths.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game::testing {

void BoxFixture::SetUp() {
  GameFixture::SetUp();
  platform::HeadlessOptions options;
  options.storage = storage;
  options.assets = sourceDir() / "assets";
  host = std::make_unique<platform::HeadlessHost>(options);
  stage = std::make_shared<runtime::Stage>(*host);
  GameParams::stage = stage.get();
  // Both sets of classes must be known before make() instantiates a symbol, or show() could not
  // cast the clip to its class and would return null.
  InteractionClasses::registerAll();
  Screen01Classes::registerAll();
  movie = runtime::MovieLoader(runtime::AssetPaths(sourceDir() / "assets"))
              .load("screens/GameScreen_01_z03.movie");
}

void BoxFixture::TearDown() {
  // The stage was built on a reference to the host, so it is released before the host is.
  stage.reset();
  FrameTicker::destroyForTests();
  host.reset();
  GameFixture::TearDown();
}

std::shared_ptr<runtime::MovieClip> BoxFixture::make(const std::string& symbol) {
  // The symbol's name serves as the instance name too.
  return runtime::ClassRegistry::instantiate(movie, symbol, symbol);
}

void BoxFixture::press(float x, float y) {
  // Callers give stage coordinates, while the host's input is offset by the stage's origin.
  const auto origin = stage->origin();
  host->queueInput(
      runtime::PointerInput{runtime::PointerInput::Kind::Down, x + origin.x, y + origin.y, false});
  stage->step();
}

void BoxFixture::moveTo(float x, float y) {
  const auto origin = stage->origin();
  host->queueInput(
      runtime::PointerInput{runtime::PointerInput::Kind::Move, x + origin.x, y + origin.y, false});
  stage->step();
}

void BoxFixture::release(float x, float y) {
  const auto origin = stage->origin();
  host->queueInput(
      runtime::PointerInput{runtime::PointerInput::Kind::Up, x + origin.x, y + origin.y, false});
  stage->step();
}

void BoxFixture::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // One frame is a thirtieth of a second, so 30 frames make one second.
    host->wait(1.0 / 30);
    stage->step();
  }
}

}  // namespace umbrakor::game::testing
