/*
 * Puts one chapel screen or zoom on the test stage and gives access to the state it reads and
 * writes. startChapel() must run first, since it creates the model, clip registry and dialogs that
 * the other methods use. A test then stores state for screen 2, calls showScreen(), and checks the
 * stored state or the recorded comments. TearDown takes the screen down before the base fixture
 * goes.
 */
#include "ChapelFixture.h"

#include <algorithm>

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/model/GameModel.h"
#include "game/params/GameParams.h"
#include "game/view/screens/screen_02/Screen02Classes.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game::testing {

void ChapelFixture::SetUp() {
  InteractionFixture::SetUp();
  Screen02Classes::registerAll();
}

void ChapelFixture::TearDown() {
  if (screen) {
    screen->dispose();
    if (auto* parent = screen->parent()) parent->removeChild(*screen);
    screen.reset();
  }
  InteractionFixture::TearDown();
}

void ChapelFixture::startChapel() {
  auto& started = startModel();
  model = &started;
  // The count is filled in from the loaded screens before screen 2 is chosen.
  started.config()->screenCount = static_cast<unsigned>(started.config()->screens.size());
  started.config()->setScreenIndex(2);
  registry = std::make_shared<ClipsController>(GameDispatcher::getInstance(), &started);
  started.setClipController(registry);
  dialogs = std::make_shared<StandInDialogs>();
  started.setDialogController(dialogs);
  shell = std::make_unique<StandInShell>(started, *registry);
  GameParams::model = &started;
}

std::shared_ptr<ScreenCore> ChapelFixture::showScreen(const std::string& movieFile,
                                                      const std::string& symbol) {
  movie = runtime::MovieLoader(runtime::AssetPaths(sourceDir() / "assets")).load(movieFile);
  // The factory reads the movie member when it is called, so it must be set after the load and
  // follows the latest movie.
  registry->setSymbolFactory(
      [this](const std::string& name) { return runtime::ClassRegistry::instantiate(movie, name); });
  screen =
      std::dynamic_pointer_cast<ScreenCore>(runtime::ClassRegistry::instantiate(movie, symbol));
  // A symbol that is not a ScreenCore gives null here, and nothing is added to the stage.
  if (!screen) return nullptr;
  screen->setModel(model);
  stage->addChild(screen);
  screen->start();
  return screen;
}

void ChapelFixture::setState(const std::string& name, const std::string& value) {
  states().pushScreenState(name, Value(value), 2);
}

std::string ChapelFixture::state(const std::string& name) {
  return states().getScreenState(name, 2);
}

void ChapelFixture::give(int item, bool select) {
  states().stockFound(item);
  // Found comes before selected, so the item is held by the time it is chosen.
  if (select) states().setStockSelectedID(item);
}

bool ChapelFixture::commented(const std::string& name) const {
  return std::any_of(dialogs->comments.begin(), dialogs->comments.end(),
                     [&](const auto& c) { return c.name == name; });
}

}  // namespace umbrakor::game::testing
