/*
 * Carries start-up through a chain of callbacks: the preloader fades in, a subclass hook calls
 * loadClasses, the loaded package becomes the model's screen list, the preloader fades out, and
 * preinit takes over. Screens are stored as factories, so a symbol is looked up when its screen is
 * asked for and not when the list is built. The side covers are separate from that chain:
 * configSize loads them, and later state changes of the vignette attach or detach them.
 */
#include "game/UmbrakorAndroid.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "game/control/FrameController.h"
#include "game/model/GameModel.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/Logger.h"
#include "game/view/ScreenCore.h"
#include "game/vobjects/MobileDeviceParams.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"
#include "runtime/display/tween/Tween.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game {

namespace {
// The side covers, packaged with the program; displays of 4:3 or narrower never use them.
constexpr const char* kLeftCover = "art/ui/cover_left.webp";
constexpr const char* kRightCover = "art/ui/cover_right.webp";
constexpr float kCoverWidth = 216;
}  // namespace

UmbrakorAndroid::UmbrakorAndroid(Services services) : UmbrakorMobile(std::move(services)) {
  // Detection runs when the application reaches the display, so the forced name is in time.
  DeviceDetectUtils::forceSystem = DeviceDetectUtils::OS_ANDROID;
  GameParams::deviceParams = std::make_shared<MobileDeviceParams>(
      false, DeviceDetectUtils::OS_ANDROID, [this](const std::string& url) {
        // The stage is looked up when a link is opened, because the application is not yet on it
        // during construction. Off the stage the request is dropped.
        if (auto* root = stageRoot()) root->host().openLink(url);
      });
}

ScreenFactory UmbrakorAndroid::getClass(const runtime::MovieDataPtr& package,
                                        const std::string& name) {
  // The factory holds its own copies of package and name, since it runs long after this call has
  // returned. A missing symbol therefore shows up as a log line and a null screen at that moment,
  // not while the list is built.
  return [package, name]() -> std::shared_ptr<ScreenCore> {
    if (!package) return nullptr;
    const auto symbol = package->symbols.find(name);
    if (symbol == package->symbols.end()) {
      Logger::log("the screens package has no symbol " + name, Logger::ERROR);
      return nullptr;
    }
    // A symbol without a class name is looked up in the registry under its own name, so a class
    // can be registered for it either way.
    if (runtime::ClassRegistry::has(
            symbol->second->className.empty() ? name : symbol->second->className)) {
      auto clip = runtime::ClassRegistry::instantiate(package, name, name);
      if (auto screen = std::dynamic_pointer_cast<ScreenCore>(clip)) return screen;
      Logger::log("class " + name + " is no screen", Logger::ERROR);
      return nullptr;
    }
    // This path bypasses ClassRegistry::instantiate, so the first script is run here by hand, once
    // the shared pointer owns the screen.
    auto screen = std::make_shared<ScreenCore>(runtime::ClipInit{symbol->second, package, name});
    screen->runPendingFirstScript();
    return screen;
  };
}

ScreenClassEntry UmbrakorAndroid::getClassObject(const runtime::MovieDataPtr& package,
                                                 const std::string& name, int zooms) {
  ScreenClassEntry entry;
  entry.screen = getClass(package, name);
  for (int k = 1; k <= zooms; ++k) {
    // Zoom numbers start at 1 and have two digits: GameScreen_01 with 6 zooms gives
    // GameScreen_01_z01 to GameScreen_01_z06, and _z01 lands at index 0 of the vector.
    entry.zoom.push_back(getClass(package, fmt::format("{}_z{:02d}", name, k)));
  }
  return entry;
}

std::vector<ScreenClassEntry> UmbrakorAndroid::buildScreensList(
    const runtime::MovieDataPtr& package) {
  // All 201 slots exist from the start; those from 5 up keep empty entries, so a factory there
  // must be tested before it is called.
  std::vector<ScreenClassEntry> list(SLOTS);
  list[0].screen = getClass(package, "GameScreen_menu");
  list[0].zoom = {getClass(package, "OptionsScreen"), getClass(package, "CreditsScreen")};
  list[1] = getClassObject(package, "GameScreen_01", 6);
  list[2] = getClassObject(package, "GameScreen_02", 6);
  list[3] = getClassObject(package, "GameScreen_03", 4);
  list[4].screen = getClass(package, "GameScreen_04_Demo");
  return list;
}

// Returning false leaves the rest of start-up to the callbacks that begin with this fade; preinit
// runs from hidePreloader.
bool UmbrakorAndroid::initGameModel() {
  model().init(stageRoot(), _services.configFolder);
  std::shared_ptr<runtime::MovieClip> preloader;
  try {
    if (_services.movies != nullptr) {
      preloader = runtime::ClassRegistry::instantiate(_services.movies->load(PRELOADER_MOVIE),
                                                      PRELOADER_SYMBOL, PRELOADER_SYMBOL);
    }
  } catch (const std::exception& e) {
    // A preloader that fails to load does not stop the game. The empty sprite below takes its
    // place, because the fades that drive start-up need an object to work on.
    Logger::log(std::string("ERROR: ") + e.what(), Logger::ERROR);
  }
  if (preloader) {
    preloader->gotoAndStop(1);
    _preloader = preloader;
  } else {
    _preloader = std::make_shared<runtime::Sprite>();
  }
  _preloader->setAlpha(0);
  // The preloader's origin is its centre, at the centre of the design area.
  _preloader->setX(512);
  _preloader->setY(384);
  addChild(_preloader);
  runtime::TweenOptions options;
  options.owner = lifeToken();
  options.onComplete = [this] { preloaderShowComplete(); };
  runtime::Tween::to(_preloader, 1, {{runtime::TweenProperty::Alpha, 1.0F}}, options);
  return false;
}

void UmbrakorAndroid::loadClasses() {
  _classURL = std::string(PACKAGE) + ".movie";
  if (_services.loads == nullptr) return;
  _services.loads->loadMovie(
      _classURL, lifeToken(),
      [this](const runtime::MovieDataPtr& package) { classesLoadedHandler(package); },
      [](const runtime::LoadError& error) {
        Logger::log(std::string("ERROR: ") + error.what(), Logger::ERROR);
      });
}

void UmbrakorAndroid::classesLoadedHandler(const runtime::MovieDataPtr& package) {
  auto& m = model();
  // Matches the last slot that buildScreensList fills; change the two together.
  GameModel::MAX_SCREEN_INDEX = 4;
  m.registeredClasses().push_back({"DemoShopBTN"});
  m.setScreensList(buildScreensList(package));
  hidePreloader();
}

void UmbrakorAndroid::hidePreloader() {
  runtime::TweenOptions options;
  options.owner = lifeToken();
  options.onComplete = [this] {
    // The preloader is detached while the pointer still holds it, and released before preinit goes
    // on.
    if (auto* parent = _preloader->parent()) parent->removeChild(*_preloader);
    _preloader.reset();
    preinit();
  };
  runtime::Tween::to(_preloader, 1, {{runtime::TweenProperty::Alpha, 0.0F}}, options);
}

void UmbrakorAndroid::configSize() {
  UmbrakorMobile::configSize();
  // A 1024x768 display has a ratio of 1.333 and stops here; 1280x800 has 1.6 and goes on. The base
  // call must come first, as it measures the screen and creates _winieta.
  if (_screenW / _screenH <= 1024.0 / 768.0 || !_winieta) return;
  _winieta->onStateChanged = [this] { winietaStateChangedHandler(); };
  std::error_code error;
  if (_services.movies == nullptr ||
      !std::filesystem::is_regular_file(_services.movies->paths().root() / kLeftCover, error)) {
    return;
  }
  try {
    _leftCover = std::make_shared<runtime::Bitmap>(kLeftCover, kCoverWidth, 768);
    _rightCover = std::make_shared<runtime::Bitmap>(kRightCover, kCoverWidth, 768);
  } catch (const std::exception& e) {
    Logger::log(std::string("side covers: ") + e.what(), Logger::WARNING);
    // Both covers are dropped when either fails, so the state handler finds a pair or nothing.
    _leftCover.reset();
    _rightCover.reset();
  }
}

void UmbrakorAndroid::winietaStateChangedHandler() {
  if (!_leftCover || !_rightCover || !_winieta) return;
  if (_winieta->state() == GameStates::WINIETA_STATE_NORMAL) {
    // With a width of 216 the left cover ends at x = 10, and the right one starts at 1014, so each
    // overlaps the 1024-wide design area by 10 units.
    _leftCover->setX(-206);
    _rightCover->setX(1024 - 10);
    _leftCover->setY(0);
    _rightCover->setY(0);
    _winieta->addChild(_leftCover);
    _winieta->addChild(_rightCover);
    return;
  }
  if (auto* parent = _leftCover->parent()) parent->removeChild(*_leftCover);
  if (auto* parent = _rightCover->parent()) parent->removeChild(*_rightCover);
}

}  // namespace umbrakor::game
