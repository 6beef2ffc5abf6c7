/*
 * Brings the game up on a headless host for a test and turns the test's calls into passing time,
 * pointer input and pictures. SetUp builds in layers, from the host and the session through the
 * load queue and the model to the fonts and the interface library, each resting on the ones
 * before. TearDown takes them down with the host last. The pointer calls share one helper that
 * queues an input on the host and steps the stage once.
 */
#include <algorithm>
#include <type_traits>

#include "game/model/Containers.h"
#include "game/params/GameParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Logger.h"
#include "game/view/InteractionClasses.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game::testing {

namespace {

/// A session that keeps the runtime's warnings off standard error where it can be told so.
template <class Session, class Host>
std::unique_ptr<Session> quietSession(Host& host) {
  // Inside a template the branch not taken is never instantiated, so this builds with either
  // constructor.
  if constexpr (std::is_constructible_v<Session, Host&, bool>) {
    return std::make_unique<Session>(host, false);
  } else {
    return std::make_unique<Session>(host);
  }
}

}  // namespace

std::filesystem::path UiFixture::assets() const { return sourceDir() / "assets"; }

void UiFixture::SetUp() {
  GameFixture::SetUp();
  scope.reset();  // the session brings its own runtime scope
  platform::HeadlessOptions options;
  options.assets = assets();
  options.width = 1024;
  options.height = 768;
  host = std::make_unique<platform::HeadlessHost>(options);
  session = quietSession<platform::RuntimeSession>(*host);
  loads = std::make_unique<runtime::LoadQueue>(session->movies(), session->images());
  stage().addPoll(
      {}, [this] { loads->poll(); }, [this] { return loads->pending() > 0; });
  GameParams::stage = &stage();
  GameParams::context = loads.get();
  Logger::setActive(true);
  // Log lines land in errors, where a test can look for a message it expects.
  Logger::setSink([this](const std::string& line) { errors.push_back(line); });

  model = &startModel(configFolder());
  screens = std::make_shared<StubScreenController>();
  screens->screenLayer = model->containers()->screen;
  model->setScreenController(screens);
  navigation = std::make_shared<StubNavigation>();
  model->containers()->navigation = navigation;
  stage().addChild(model->containers()->screen);
  stage().addChild(model->containers()->dialogs);
  stage().addChild(navigation);
  ScreenSize::update();

  // As the shell names the fonts per language.
  GameParams::addFont("CommentFont", GameParams::FONT_TYPE_COMMENT,
                      {"pl", "en", "fr", "it", "es", "de", "tr", "br", "pt", "cs", "hu"});
  GameParams::addFont("CommentFontRU", GameParams::FONT_TYPE_COMMENT, {"ru"});
  GameParams::addFont("BookFont", GameParams::FONT_TYPE_BOOK,
                      {"pl", "en", "fr", "it", "es", "de", "ru", "tr", "br", "pt", "cs", "hu"});
  InteractionClasses::registerAll();
  InterfaceLibrary::install(session->movies());
}

// The order matters: the load queue was built from the session's movies and images, and the
// session was given the host by reference, so each goes before what it depends on.
void UiFixture::TearDown() {
  InterfaceLibrary::reset();
  screens.reset();
  navigation.reset();
  GameModel::destroyForTests();
  loads.reset();
  session.reset();
  host.reset();
  GameFixture::TearDown();
}

void UiFixture::run(double seconds) {
  const double end = host->now() + seconds;
  // The last wait is cut to the time left: run(0.05) waits 1/30 s, then about 0.0167 s. The tiny
  // slack keeps a rounding error from adding one more frame.
  while (host->now() < end - 1e-9) {
    stage().step();
    host->wait(std::min(1.0 / 30, end - host->now()));
  }
  // Steps once more at the end time, so that checks see the state of that moment and not of the
  // frame before.
  stage().step();
}

void UiFixture::frame() { run(1.0 / 30); }

void UiFixture::pointer(int kind, Point at) {
  // Tests give design coordinates; adding the stage's origin turns them into the host's.
  const auto origin = stage().origin();
  host->queueInput(runtime::PointerInput{static_cast<runtime::PointerInput::Kind>(kind),
                                         static_cast<float>(at.x) + origin.x,
                                         static_cast<float>(at.y) + origin.y, true});
  stage().step();
}

void UiFixture::press(Point at) {
  pointer(static_cast<int>(runtime::PointerInput::Kind::Down), at);
}
void UiFixture::move(Point at) { pointer(static_cast<int>(runtime::PointerInput::Kind::Move), at); }
void UiFixture::release(Point at) {
  pointer(static_cast<int>(runtime::PointerInput::Kind::Up), at);
}

void UiFixture::tap(Point at) {
  press(at);
  release(at);
  // Press and release each step the stage without letting time pass, so one frame of time follows
  // for the response.
  frame();
}

std::filesystem::path UiFixture::shot(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / "umbrakor-shots";
  std::filesystem::create_directories(folder);
  auto file = folder / (name + ".png");
  // Asks for a redraw even when nothing on the stage has changed since the last frame.
  stage().invalidate();
  frame();
  host->screenshot(file);
  return file;
}

}  // namespace umbrakor::game::testing
