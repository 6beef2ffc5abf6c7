/*
 * Builds the model that the close-up tests run on and takes it apart again. startLater() reads the
 * screen records and the movie from the fixture directory, connects the clip factory, dialogs,
 * shell, screens and navigation, and then sets up the loader. hold(), commentNames() and
 * heardHide() use what it creates, so it has to be called first.
 */
#include "game/view/screens/later/LaterFixture.h"

#include <fstream>
#include <sstream>

#include "game/control/FrameTicker.h"
#include "game/events/GameDispatcher.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/model/Containers.h"
#include "game/params/GameParams.h"
#include "game/view/screens/LaterClasses.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game::testing {

namespace {
std::filesystem::path laterDir() { return sourceDir() / "tests/game/fixtures/later"; }

std::string textOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

GameModel& LaterFixture::startLater() {
  auto& started = startModel(configWithScreens(textOf(laterDir() / "screens.xml")));
  model = &started;
  started.config()->screenCount = static_cast<unsigned>(started.config()->screens.size());
  started.config()->setScreenIndex(1);
  // Symbols become objects through the class registry, so the classes are registered before a test
  // makes one and casts it to its screen type.
  LaterClasses::registerAll();
  movie = runtime::MovieLoader(runtime::AssetPaths(laterDir())).load("later.movie");
  registry = std::make_shared<ClipsController>(GameDispatcher::getInstance(), &started);
  registry->setSymbolFactory([this](const std::string& symbol) {
    return runtime::ClassRegistry::instantiate(movie, symbol);
  });
  started.setClipController(registry);
  dialogs = std::make_shared<StandInDialogs>();
  started.setDialogController(dialogs);
  shell = std::make_unique<StandInShell>(started, *registry);
  screens = std::make_shared<LaterScreens>();
  started.setScreenController(screens);
  navigation = std::make_shared<LaterNavigation>();
  started.containers()->navigation = navigation;
  stage->addChild(screens->dummy);
  stage->addChild(screens->layer);
  movies_ = std::make_unique<runtime::MovieLoader>(runtime::AssetPaths(laterDir()));
  images_ = std::make_unique<runtime::ImageCache>(runtime::AssetPaths(laterDir()));
  loads_ = std::make_unique<runtime::LoadQueue>(*movies_, *images_);
  // The stage drives the queue, so loads move on while a test runs frames, and it can ask whether
  // any are pending.
  stage->addPoll(
      {}, [this] { loads_->poll(); }, [this] { return loads_->pending() > 0; });
  GameParams::context = loads_.get();
  FrameTicker::getInstance().setStage(stage.get());
  return started;
}

// The loader is withdrawn first. The stage's poll uses the queue, so the queue outlives the base
// teardown, and it is freed before the image cache and movie loader it was built on.
void LaterFixture::TearDown() {
  GameParams::context = nullptr;
  InteractionFixture::TearDown();
  loads_.reset();
  images_.reset();
  movies_.reset();
}

void LaterFixture::hold(int id, int count) {
  auto* states = model->states();
  states->stockFound(id, "", count);
  states->setStockSelectedID(id);
}

runtime::Point LaterFixture::where(const runtime::DisplayObject& object,
                                   runtime::Point local) const {
  // Goes through global coordinates back to the stage's own, the ones the pointer helpers take.
  return stage->globalToLocal(object.localToGlobal(local));
}

std::vector<std::string> LaterFixture::commentNames() const {
  std::vector<std::string> names;
  for (const auto& c : dialogs->comments) names.push_back((c.global ? "global:" : "") + c.name);
  // The prefix keeps a global comment apart from a screen's own comment of the same name.
  return names;
}

bool LaterFixture::heardHide() const {
  for (const auto& h : shell->heard) {
    // Compares only the start of the entry, so text after the event name does not matter. One
    // match anywhere in the history is enough.
    if (h.rfind(ZoomScreenEvent::HIDE_ZOOM_SCREEN, 0) == 0) return true;
  }
  return false;
}

}  // namespace umbrakor::game::testing
