#include "game/GameApplication.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "game/GameClasses.h"
#include "game/UmbrakorAndroid.h"
#include "game/UmbrakorAndroidDemo.h"
#include "game/view/ShellLibrary.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/ImageCache.h"
#include "runtime/loading/LoadQueue.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game {

namespace {

// Owns what the application stands on for as long as it runs: the picture cache and load
// queue of the game's own loads, and the application object on the stage.
class GameApplication final : public runtime::Application, public runtime::LifetimeOwner {
 public:
  GameApplication(runtime::Stage& stage, runtime::MovieLoader& movies, runtime::Mixer* mixer)
      : stage_(stage), images_(movies.paths()), loads_(movies, images_) {
    // An error that no code catches ends the one callback it came from and goes to the runtime's
    // uncaught-error handler: the game swallows it, the tests and the scripted player fail on it.
    loads_.setUncaughtHandler(
        [](const std::exception_ptr& error) { runtime::reportUncaught(error); });
    stage_.addPoll(lifeToken(), [this] { loads_.poll(); });
    registerGameClasses();
    InterfaceLibrary::install(movies);
    ShellLibrary::install(movies);
    CoreView::Services services;
    services.movies = &movies;
    services.loads = &loads_;
    services.mixer = mixer;
    services.configFolder = movies.paths().root() / "config";
    application_ = std::make_shared<UmbrakorAndroidDemo>(std::move(services));
  }

  ~GameApplication() override {
    if (auto* parent = application_->parent()) parent->removeChild(*application_);
  }
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;

  void start() override { stage_.addChild(application_); }

 private:
  runtime::Stage& stage_;
  runtime::ImageCache images_;
  runtime::LoadQueue loads_;
  std::shared_ptr<UmbrakorAndroidDemo> application_;
};

}  // namespace

std::unique_ptr<runtime::Application> makeApplication(runtime::Stage& stage,
                                                      runtime::MovieLoader& movies,
                                                      runtime::Mixer* mixer) {
  std::error_code error;
  const auto package = movies.paths().root() / (std::string(UmbrakorAndroid::PACKAGE) + ".movie");
  if (!std::filesystem::is_regular_file(package, error)) {
    throw std::runtime_error("the game's content is missing (no assets/" +
                             package.filename().string() + ")");
  }
  return std::make_unique<GameApplication>(stage, movies, mixer);
}

std::unique_ptr<runtime::Application> makeApplication(runtime::Stage& stage,
                                                      runtime::MovieLoader& movies) {
  return makeApplication(stage, movies, nullptr);
}

}  // namespace umbrakor::game
