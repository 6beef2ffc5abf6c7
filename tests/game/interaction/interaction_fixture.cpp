#include <fstream>
#include <sstream>

#include "InteractionFixture.h"
#include "game/control/CursorController.h"
#include "game/events/DoorButtonEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "game/view/InteractionClasses.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/AssetPaths.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game::testing {

namespace {

std::filesystem::path fixtureDir() { return sourceDir() / "tests/game/fixtures/interaction"; }

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// ---- stand-ins
// --------------------------------------------------------------------------------------

void StandInDialogs::showDialog(const DialogRef& dialog, Callback, StepCallback, const std::string&,
                                const Value&, bool, bool) {
  // A dialog is recorded only when the reference holds a string; other forms leave no entry. The
  // callbacks are not run, so code waiting for a dialog to close stays waiting.
  if (const auto* name = std::get_if<std::string>(&dialog)) dialogs.push_back(*name);
}

void StandInDialogs::showComment(const Value& name, bool isGlobal, Callback onFinish, int, double,
                                 const Value&, const std::string&, bool) {
  comments.push_back({valueText(name), isGlobal});
  // The comment finishes at once, inside this call and after it was recorded, so code that
  // continues from the callback runs without any time passing.
  if (onFinish) onFinish();
}

StandInShell::StandInShell(GameModel& model, ClipsController& registry)
    : model_(model), registry_(registry) {
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(StockElementEvent::ELEMENT_FOUND, lifeToken(),
                       [this](runtime::Event& e) { onStock(e); });
  bus.addEventListener(StockElementEvent::ELEMENT_USED, lifeToken(),
                       [this](runtime::Event& e) { onStock(e); });
  bus.addEventListener(ZoomScreenEvent::SHOW_ZOOM_SCREEN, lifeToken(),
                       [this](runtime::Event& e) { onZoom(e); });
  bus.addEventListener(ZoomScreenEvent::HIDE_ZOOM_SCREEN, lifeToken(),
                       [this](runtime::Event& e) { onZoom(e); });
  bus.addEventListener(DoorButtonEvent::DOOR_SELECTED, lifeToken(),
                       [this](runtime::Event& e) { onDoor(e); });
  bus.addEventListener(GameEvent::NOTE_SAVE, lifeToken(), [this](runtime::Event& e) { onNote(e); });
}

// Serves both stock events and tells them apart by type. The id and order are joined without a
// separator, so id 3 with order "ab" is heard as the type followed by ":3ab".
void StandInShell::onStock(runtime::Event& event) {
  auto& stock = dynamic_cast<StockElementEvent&>(event);
  auto* states = model_.states();
  heard.push_back(stock.type() + ":" + std::to_string(stock.elementID) + stock.elementOrder);
  if (stock.type() == StockElementEvent::ELEMENT_FOUND) {
    states->stockFound(stock.elementID, stock.elementOrder, stock.elementState);
    return;
  }
  // A result above zero keeps the element selected; zero or less clears the selection with -1.
  if (states->stockUsed(stock.elementID, stock.elementOrder) <= 0) states->setStockSelectedID(-1);
}

void StandInShell::onZoom(runtime::Event& event) {
  auto& zoom = dynamic_cast<ZoomScreenEvent&>(event);
  heard.push_back(zoom.type() + ":" + std::to_string(zoom.zoomScreenID));
  // Showing and hiding a zoom both dispose the registry, so clips have to be registered afresh
  // after either event.
  registry_.dispose();
}

void StandInShell::onDoor(runtime::Event& event) {
  // The cast to a reference throws std::bad_cast if another event class arrives under this type,
  // so a mismatch is not passed over silently.
  doors.push_back(dynamic_cast<DoorButtonEvent&>(event).doorID);
}

void StandInShell::onNote(runtime::Event& event) {
  auto& note = dynamic_cast<GameEvent&>(event);
  heard.push_back(note.type() + ":" + recordText(*note.params, "noteName"));
  model_.states()->saveNote(*note.params);
}

// ---- the fixture
// ------------------------------------------------------------------------------------

void InteractionFixture::SetUp() {
  GameFixture::SetUp();
  Logger::setActive(true);
  Logger::setSink([this](const std::string& line) { logLines.push_back(line); });
  platform::HeadlessOptions options;
  options.storage = storage;
  options.assets = fixtureDir();
  host = std::make_unique<platform::HeadlessHost>(options);
  // The stage is built on the host by reference, so the host is made first here and released after
  // the stage in TearDown. GameParams gets a plain pointer that owns nothing.
  stage = std::make_shared<runtime::Stage>(*host);
  GameParams::stage = stage.get();
  InteractionClasses::registerAll();
  movie = runtime::MovieLoader(runtime::AssetPaths(fixtureDir())).load("room.movie");
}

void InteractionFixture::TearDown() {
  // The registry is disposed while the room still exists. The shell goes before the registry
  // because it holds references to the registry and the model.
  if (registry) registry->dispose();
  room.reset();
  shell.reset();
  CursorController::dispose();
  // This flag is static and would otherwise carry over into the next test.
  CursorController::blocked = false;
  stage.reset();
  host.reset();
  GameFixture::TearDown();
  // Released after the base TearDown, so the registry and dialogs handed to the model still exist
  // while the base class cleans up.
  registry.reset();
  dialogs.reset();
}

GameModel& InteractionFixture::startScreen() {
  auto& started = startModel(configWithScreens(readText(fixtureDir() / "screens.xml")));
  model = &started;
  // setScreensList is not called here, so the count is taken from the parsed records, and this
  // happens before index 1 is selected.
  started.config()->screenCount = static_cast<unsigned>(started.config()->screens.size());
  started.config()->setScreenIndex(1);
  registry = std::make_shared<ClipsController>(GameDispatcher::getInstance(), &started);
  // The factory captures the fixture and reads the movie when a symbol is requested, so the movie
  // must be loaded by then.
  registry->setSymbolFactory([this](const std::string& symbol) {
    return runtime::ClassRegistry::instantiate(movie, symbol);
  });
  started.setClipController(registry);
  dialogs = std::make_shared<StandInDialogs>();
  started.setDialogController(dialogs);
  shell = std::make_unique<StandInShell>(started, *registry);
  return started;
}

void InteractionFixture::showRoom() {
  room = make("room", "room");
  stage->addChild(room);
}

std::shared_ptr<runtime::MovieClip> InteractionFixture::make(const std::string& symbol,
                                                             const std::string& instanceName) {
  return runtime::ClassRegistry::instantiate(movie, symbol, instanceName);
}

// Takes stage coordinates and adds the origin to get host coordinates: with an origin of (171, 0),
// a point at (10, 20) is queued at (181, 20). Each call steps the stage once, so the press and
// release of a tap fall in separate steps.
void InteractionFixture::send(runtime::PointerInput::Kind kind, float x, float y) {
  const auto origin = stage->origin();
  host->queueInput(runtime::PointerInput{kind, x + origin.x, y + origin.y, false});
  stage->step();
}

void InteractionFixture::tap(float x, float y) {
  press(x, y);
  release(x, y);
}

void InteractionFixture::press(float x, float y) { send(runtime::PointerInput::Kind::Down, x, y); }
void InteractionFixture::release(float x, float y) { send(runtime::PointerInput::Kind::Up, x, y); }
void InteractionFixture::moveTo(float x, float y) { send(runtime::PointerInput::Kind::Move, x, y); }

// Time passes in slices of 1/30 second until the end is reached, so the last slice may overshoot:
// 0.05 seconds takes two slices, about 0.067. Zero or a negative duration steps nothing.
void InteractionFixture::runFor(double seconds) {
  const double end = host->now() + seconds;
  while (host->now() < end) {
    host->wait(1.0 / 30);
    stage->step();
  }
}

std::vector<std::string> InteractionFixture::errors() const {
  std::vector<std::string> found;
  for (const auto& line : logLines) {
    if (line.find("[ ERROR ]") != std::string::npos) found.push_back(line);
  }
  return found;
}

}  // namespace umbrakor::game::testing
