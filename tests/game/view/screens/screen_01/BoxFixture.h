#pragma once
// The cell's mechanism box as the game draws it, on a headless display driven by pointer: the
// gears game and the cover built from the packaged close-up movie.

#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "platform/HeadlessHost.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::game::testing {

class BoxFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// An instance of a symbol of the box's movie, placed on the display.
  template <class T>
  std::shared_ptr<T> show(const std::string& symbol) {
    auto clip = std::dynamic_pointer_cast<T>(make(symbol));
    if (clip) stage->addChild(clip);
    return clip;
  }
  std::shared_ptr<runtime::MovieClip> make(const std::string& symbol);

  void press(float x, float y);
  void moveTo(float x, float y);
  void release(float x, float y);
  void runFrames(int frames);

  std::unique_ptr<platform::HeadlessHost> host;
  std::shared_ptr<runtime::Stage> stage;
  runtime::MovieDataPtr movie;
};

}  // namespace umbrakor::game::testing
