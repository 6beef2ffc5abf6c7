/*
 * Gives each game test a private folder and a clean set of process-wide objects, and helps it
 * start the model and inspect saved files. Set-up creates the folder and the runtime scope;
 * tear-down resets the shared state and deletes the folder. A test may write its own screens file
 * first and pass the returned folder to the model's start.
 */
#include <fstream>
#include <iterator>
#include <random>

#include "GameFixture.h"
#include "game/control/AppleGameController.h"
#include "game/control/FrameController.h"
#include "game/control/FrameTicker.h"
#include "game/events/GameDispatcher.h"
#include "game/interaction/StateController.h"
#include "game/model/LanguageModel.h"
#include "game/params/FPSParams.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/params/ScreenSize.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/Logger.h"
#include "runtime/storage/Zlib.h"

namespace umbrakor::game::testing {

std::filesystem::path sourceDir() {
  // The environment variable wins over the path compiled in, so the tests can run against a moved
  // source tree.
  if (const char* dir = std::getenv("UMBRAKOR_SOURCE_DIR")) return dir;
  return UMBRAKOR_SOURCE_DIR;
}

void GameFixture::SetUp() {
  std::random_device seed;
  // Two random numbers keep tests that run at the same time out of each other's folders.
  root = std::filesystem::temp_directory_path() /
         ("umbrakor-game-" + std::to_string(seed()) + "-" + std::to_string(seed()));
  storage = root / "storage";
  std::filesystem::create_directories(storage);
  scope = std::make_unique<runtime::RuntimeScope>();
}

void GameFixture::TearDown() {
  GameModel::destroyForTests();
  GameDispatcher::destroyForTests();
  FrameTicker::destroyForTests();
  FrameController::destroyForTests();
  LanguageModel::destroyForTests();
  StateController::clearResetListeners();
  GameParams::resetForTests();
  GameStates::resetForTests();
  ScreenSize::resetForTests();
  DeviceDetectUtils::reset();
  Logger::resetForTests();
  FPSParams::min = FPSParams::max = -1;
  // The scope ends only after the singletons above, so they are destroyed while the runtime still
  // exists.
  scope.reset();
  std::error_code error;
  // With an error code, a failed deletion does not throw out of the tear-down.
  std::filesystem::remove_all(root, error);
}

GameModel& GameFixture::startModel(const std::filesystem::path& configFolder,
                                   runtime::FileOps* ops) {
  auto& model = GameModel::getInstance();
  // The model pointer, the controller and any replacement file operations are set before init, so
  // that they are in place when it runs. A null ops leaves the model's own.
  GameParams::model = &model;
  model.setGameCenterController(std::make_shared<AppleGameController>(storage.string()));
  if (ops != nullptr) model.setSaveFileOps(ops);
  model.init(nullptr, configFolder.empty() ? sourceDir() / "assets/config" : configFolder);
  return model;
}

std::filesystem::path GameFixture::configWithScreens(const std::string& screensXml) {
  auto folder = root / "config";
  std::filesystem::create_directories(folder);
  // Overwriting allows several calls within one test.
  std::filesystem::copy_file(sourceDir() / "assets/config/config.xml", folder / "config.xml",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(folder / "screens.xml") << screensXml;
  return folder;
}

std::vector<std::uint8_t> GameFixture::fileBytes(const std::filesystem::path& path) const {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void GameFixture::writeFile(const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string GameFixture::saveText() const {
  const auto inflated = runtime::Zlib::decompress(fileBytes(savePath()));
  // Returns the reason as text, so a failed comparison shows why the save could not be read.
  if (!inflated.ok()) return "(not zlib: " + inflated.error + ")";
  return {inflated.bytes->begin(), inflated.bytes->end()};
}

}  // namespace umbrakor::game::testing
