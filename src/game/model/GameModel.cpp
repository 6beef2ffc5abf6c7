/*
 * Holds the game's single model: the configuration, the controllers, the layer holders and the
 * screen factories. getInstance() creates it, and init() then builds the parts that need the stage
 * and the configuration folder. Until then, lookups that depend on the configuration or the
 * containers answer with null, an empty value or -1. Screens are described by the records in
 * config_ and made by the factories in screensList_, two lists that are both looked up by screen
 * index.
 */
#include "game/model/GameModel.h"

#include "game/control/AccController.h"
#include "game/control/FrameController.h"
#include "game/interaction/StateController.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IWinieta.h"
#include "game/model/Containers.h"
#include "game/params/CutsceneParams.h"
#include "game/params/ScreenType.h"
#include "game/params/StockMap.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/SingletonError.h"
#include "runtime/core/LoadError.h"

#include <fstream>
#include <sstream>

namespace umbrakor::game {

namespace {

// A static inside a function is made on the first call, so the order in which source files
// initialise their globals does not matter.
std::unique_ptr<GameModel>& slot() {
  static std::unique_ptr<GameModel> instance;
  return instance;
}

// Kept apart from slot() so that the constructor can also refuse an object made without
// getInstance().
bool& constructed() {
  static bool made = false;
  return made;
}

}  // namespace

// The flag is set before the names are added, so any further construction throws until
// destroyForTests() clears it.
GameModel::GameModel() {
  if (constructed()) throw SingletonError("GameModel");
  constructed() = true;
  for (const char* name : {"ClipBox",
                           "IClipBox",
                           "DoorButton",
                           "CoreTapButton",
                           "ClickAndHold",
                           "MultiFPSClip",
                           "TwoFrameButton",
                           "MultiFrameButton",
                           "MultilanguageClip",
                           "PlayStopButton",
                           "StockBag",
                           "TextClip",
                           "ObrazZoom",
                           "ZnakDrogowy",
                           "Credits",
                           "NPCDialogPanel",
                           "DialogPanel",
                           "CommentPanel",
                           "OptionsClip",
                           "StartButton",
                           "Intro",
                           "S27z01_Mechanizm",
                           "S40z01_Kolowrotek",
                           "S02z02_Candles",
                           "S75"}) {
    registeredClasses_.push_back({name});
  }
}

GameModel::~GameModel() = default;

// The reference stays valid until destroyForTests(); callers should not store it across that call.
GameModel& GameModel::getInstance() {
  if (!slot()) slot() = std::make_unique<GameModel>();
  return *slot();
}

// Both parts must be reset: with the flag left set, the next getInstance() would throw
// SingletonError.
void GameModel::destroyForTests() {
  slot().reset();
  constructed() = false;
}

// The order matters: the configuration is loaded first, then the state controller receives this
// model, and hasSensor() is asked only after accController has been initialised with the stage.
void GameModel::init(runtime::Stage* stage, const std::filesystem::path& configFolder) {
  configFolder_ = configFolder;
  config_ = std::make_unique<ConfigVO>();
  // Set before config_->init() so that the count is in place when loading starts. An empty list
  // leaves ConfigVO's own count.
  if (!screensList_.empty()) config_->screenCount = static_cast<unsigned>(screensList_.size());
  config_->init(configFolder, DeviceDetectUtils::performance.value_or("low"));
  // File operations set beforehand are handed to the state controller; otherwise it is built with
  // its own defaults.
  statesController = saveFileOps_ != nullptr ? std::make_shared<StateController>(*saveFileOps_)
                                             : std::make_shared<StateController>();
  statesController->init(this);
  accController = std::make_shared<AccController>(this);
  frameController = &FrameController::getInstance();
  accController->init(stage);
  simulateAccelerometer = !accController->hasSensor();  // the tilt mode then follows the pointer
  frameController->init(stage);
  containers_ = std::make_shared<Containers>();
}

// Works before or after init(): an early list is counted there, a later one updates the count here
// without loading the configuration again.
void GameModel::setScreensList(std::vector<ScreenClassEntry> list) {
  screensList_ = std::move(list);
  // Counted from screensList_, because `list` has already been moved from.
  if (config_) config_->screenCount = static_cast<unsigned>(screensList_.size());
}

IAccController* GameModel::accelerometer() const { return accController.get(); }

IStateController* GameModel::states() const { return statesController.get(); }

bool GameModel::setWinietaState(int state) {
  if (!winieta_) return false;
  winieta_->setState(state);
  return true;
}

std::string GameModel::doorOutID() const { return doorOUTSelected_ ? doorOUTSelected_->id : ""; }

std::shared_ptr<IScreenVO> GameModel::currentScreenVO() const {
  return config_ ? config_->currentScreen : nullptr;
}

std::shared_ptr<IScreenVO> GameModel::prevScreenVO() const {
  return config_ ? config_->prevScreen : nullptr;
}

// The layer is stored as a plain display container, so the cast finds its navigation interface and
// gives null if it has none.
INavigationContainer* GameModel::navigation() const {
  if (!containers_ || !containers_->navigation) return nullptr;
  return dynamic_cast<INavigationContainer*>(containers_->navigation.get());
}

void GameModel::setSoundVolume(double volume) { screenSoundVolume_ = volume; }

CutsceneParams* GameModel::cutsceneParams() {
  if (!cutsceneParams_) cutsceneParams_ = std::make_shared<CutsceneParams>();
  return cutsceneParams_.get();
}

// Screens are indexed from 0 and zooms from 1: id 3 with zoomID 2 gives
// screens[3]->zoomScreens[1]. For a plain screen zoomID is ignored, and an unknown type gives
// null.
std::shared_ptr<IScreenVO> GameModel::getScreenVO(int id, const std::string& type,
                                                  int zoomID) const {
  // The negative check comes before the cast to std::size_t, which would turn -1 into a huge
  // index.
  if (!config_ || id < 0 || id >= static_cast<int>(config_->screens.size())) return nullptr;
  const auto& screen = config_->screens[static_cast<std::size_t>(id)];
  if (type == ScreenType::SCREEN) return screen;
  if (type != ScreenType::ZOOM || zoomID == -1) return nullptr;
  if (zoomID < 1 || zoomID > static_cast<int>(screen->zoomScreens.size())) return nullptr;
  return screen->zoomScreens[static_cast<std::size_t>(zoomID - 1)];
}

// The first note with that exact name wins; an empty node, which tests as false, means none was
// found.
pugi::xml_node GameModel::getNoteXML(const std::string& noteName) const {
  if (!config_) return {};
  for (const auto& note : config_->notesList) {
    if (noteName == note.attribute("name").as_string()) return note;
  }
  return {};
}

std::string GameModel::notesFolderURL() const { return config_ ? config_->notesFolderURL : ""; }

// The record is created on demand, so even a mere read leaves an empty one behind.
Record& GameModel::screenParams() {
  if (!screenParams_) screenParams_.emplace();
  return *screenParams_;
}

void GameModel::cleanGC() {
  // Pictures and sounds are reference counted and freed with their last user; what is left
  // to collect is the renderer's cache of textures whose pictures died.
  if (collector_) collector_();
}

// Reads the file from disk on each call and gives the caller a document of its own, so changes to
// it do not reach config_. Throws LoadError when the file cannot be opened.
std::unique_ptr<runtime::XmlDocument> GameModel::configXML() const {
  const auto path = configFolder_ / ConfigVO::CONFIG_FILE;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw runtime::LoadError(path.string(), 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_unique<runtime::XmlDocument>(
      runtime::XmlDocument::parse(text.str(), path.string()));
}

// Each call runs the factory again, so callers that need the same screen twice must keep the
// pointer.
std::shared_ptr<ScreenCore> GameModel::getScreenClass(int index) const {
  // Screen 20 has a second class in slot 201, chosen while the LAMPA_NAFTOWA stock is unused. The
  // swap precedes the range check, so a list of 201 entries or fewer gives null here.
  if (index == 20 && statesController && !statesController->wasStockUsed(StockMap::LAMPA_NAFTOWA)) {
    index = 201;
  }
  if (index < 0 || index >= static_cast<int>(screensList_.size())) return nullptr;
  const auto& factory = screensList_[static_cast<std::size_t>(index)].screen;
  return factory ? factory() : nullptr;
}

// zoomIndex counts from 0, unlike the zoomID of getScreenVO(): the zoom with id 1 is index 0. No
// slot is swapped for screen 20 here.
std::shared_ptr<ScreenCore> GameModel::getScreenZoomClass(int screenIndex, int zoomIndex) const {
  if (screenIndex < 0 || screenIndex >= static_cast<int>(screensList_.size())) return nullptr;
  const auto& zooms = screensList_[static_cast<std::size_t>(screenIndex)].zoom;
  if (zoomIndex < 0 || zoomIndex >= static_cast<int>(zooms.size())) return nullptr;
  const auto& factory = zooms[static_cast<std::size_t>(zoomIndex)];
  return factory ? factory() : nullptr;
}

// -1 stands for no current screen, as index 0 is a real screen.
int GameModel::currentScreenID() const {
  const auto screen = currentScreenVO();
  return screen ? screen->id() : -1;
}

std::string GameModel::currentScreenType() const {
  const auto screen = currentScreenVO();
  return screen ? screen->type() : "";
}

}  // namespace umbrakor::game
