/*
 * Runs the whole game on a headless host, in a temporary folder that holds the packaged assets and
 * a small generated movie of plain screens. SetUp clears the global objects and fills the folder;
 * startGame() then builds host, session and application in that order. Time moves only through
 * advance(), which steps the stage and waits on the host's clock, and runUntilSettled() polls on
 * top of it. stopGame() undoes the start in reverse and clears the globals again, so one test
 * leaves nothing for the next.
 */
#include "game/view/ShellFixture.h"

#include <fmt/format.h>

#include <fstream>
#include <type_traits>

#include "game/GameApplication.h"
#include "game/ShellParts.h"
#include "game/control/FrameController.h"
#include "game/control/FrameTicker.h"
#include "game/control/TimelineController.h"
#include "game/events/GameDispatcher.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Blackout.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/view/CoreView.h"

namespace umbrakor::game::testing {

namespace {

// One plain symbol per screen and zoom: a box to see and a named layer for the parallax.
std::string screenSymbol(const std::string& name) {
  return fmt::format(
      R"(<symbol name="{0}"><place name="tlo" shape="box" size="1024 768" fill="#203040"/>)"
      R"(<place name="plan_1" shape="box" size="100 100" fill="#405060"/></symbol>)",
      name);
}

std::string package() {
  std::string text = "<movie>";
  text += screenSymbol("GameScreen_menu") + screenSymbol("OptionsScreen") +
          screenSymbol("CreditsScreen") + screenSymbol("GameScreen_04_Demo");
  // Zooms of screens 1, 2 and 3: screen 3 gets GameScreen_03 and GameScreen_03_z01 to
  // GameScreen_03_z04.
  const int zooms[] = {6, 6, 4};
  for (int s = 1; s <= 3; ++s) {
    const std::string name = fmt::format("GameScreen_{:02d}", s);
    text += screenSymbol(name);
    for (int z = 1; z <= zooms[s - 1]; ++z)
      text += screenSymbol(fmt::format("{}_z{:02d}", name, z));
  }
  return text + "</movie>";
}

// The session with the runtime's own log off, whichever way the platform spells it.
template <class Session = platform::RuntimeSession>
std::unique_ptr<Session> makeSession(platform::HeadlessHost& host) {
  // Being a template lets the branch that does not fit the session's constructor be dropped
  // without compiling it; in a plain function both calls would have to be valid.
  if constexpr (std::is_constructible_v<Session, runtime::Host&, bool>) {
    return std::make_unique<Session>(host, false);
  } else {
    return std::make_unique<Session>(host);
  }
}

// These objects are global and outlive a fixture, so they are cleared both before a test and after
// the game stops.
void resetGlobals() {
  ShellParts::resetForTests();
  Blackout::resetForTests();
  TimelineController::resetForTests();
  GameModel::destroyForTests();
  GameDispatcher::destroyForTests();
  FrameController::destroyForTests();
  FrameTicker::destroyForTests();
  LanguageModel::destroyForTests();
  GameParams::resetForTests();
  ScreenSize::resetForTests();
  GameStates::resetForTests();
  DeviceDetectUtils::reset();
}

}  // namespace

void ShellFixture::SetUp() {
  resetGlobals();
  // The process id keeps test programs running side by side apart; whatever an earlier run left
  // under the same name is removed next.
  root = std::filesystem::temp_directory_path() /
         fmt::format("umbrakor-shell-{}-{}", ::getpid(),
                     ::testing::UnitTest::GetInstance()->random_seed());
  std::filesystem::remove_all(root);
  assets = root / "assets";
  std::filesystem::create_directories(assets);
  std::filesystem::create_directories(root / "storage");
  const auto source = std::filesystem::path(UMBRAKOR_SOURCE_DIR) / "assets";
  // Real files: the loaders follow no link out of the assets folder.
  using std::filesystem::copy_options;
  for (const char* folder : {"config", "library", "fonts", "art"}) {
    if (!std::filesystem::exists(source / folder)) continue;
    std::error_code linked;
    // Hard links save copying the data but cannot cross file systems, so a failure is taken in the
    // error code and a plain copy follows.
    std::filesystem::copy(source / folder, assets / folder,
                          copy_options::recursive | copy_options::create_hard_links, linked);
    if (linked) std::filesystem::copy(source / folder, assets / folder, copy_options::recursive);
  }
  // The stream is a temporary, so the file is written out and closed by the end of this statement.
  std::ofstream(assets / "all_demo.movie") << package();
}

void ShellFixture::TearDown() {
  stopGame();
  std::filesystem::remove_all(root);
}

void ShellFixture::stopGame() {
  // The application uses the session's stage and movies, and the session was built on the host, so
  // they go in this order.
  application.reset();
  session.reset();
  host.reset();
  resetGlobals();
}

void ShellFixture::startGame(int width, int height, bool toMenu, bool withIntro) {
  platform::HeadlessOptions options;
  options.width = width;
  options.height = height;
  options.assets = assets;
  options.storage = root / "storage";
  host = std::make_unique<platform::HeadlessHost>(options);
  session = makeSession(*host);
  application = makeApplication(session->stage(), session->movies());
  // Most tests look at the change road alone: without an intro screen 1 is covered like any.
  if (!withIntro) ShellParts::makeIntro = nullptr;
  application->start();
  if (toMenu) {
    // A failed wait leaves startGame() only; the calling test goes on.
    ASSERT_TRUE(runUntilSettled(GameStates::MENU));
  }
}

// Steps the stage and waits for the shorter of what it asks for and what is left. With 0.04 due
// each time, 0.1 seconds run as 0.04, 0.04 and 0.02. A negative answer means nothing is due, and
// the rest is waited in one go.
void ShellFixture::advance(double seconds) {
  const double target = host->now() + seconds;
  while (host->now() < target - 1e-9) {
    const double due = session->stage().step();
    double step = due < 0 ? target - host->now() : std::min(due, target - host->now());
    // The smallest wait is a millisecond, so a stage that asks for zero cannot hold the loop for
    // ever.
    host->wait(std::max(step, 0.001));
  }
}

bool ShellFixture::runUntilSettled(int state, double limit) {
  for (double waited = 0; waited < limit; waited += 0.1) {
    // The controller is tested for null first, because screens() dereferences it; the order of
    // these conditions matters.
    if (GameModel::getInstance().screenController() != nullptr && GameStates::state() == state &&
        !shell().changeUnderway() && screens().isScreenReady()) {
      return true;
    }
    advance(0.1);
  }
  return false;
}

// The shell is taken to be the topmost child of the stage. Anything else on top makes the
// reference cast throw.
CoreView& ShellFixture::shell() const {
  auto& stage = session->stage();
  return dynamic_cast<CoreView&>(*stage.getChildAt(stage.numChildren() - 1));
}

ScreenController& ShellFixture::screens() const {
  return dynamic_cast<ScreenController&>(*model().screenController());
}

// Gives 1 only when the container is attached to a parent and also holds a screen, otherwise 0.
int ShellFixture::screensShown() const {
  const auto container = screens().screenContainer();
  return container->parent() != nullptr && screens().screen() ? 1 : 0;
}

}  // namespace umbrakor::game::testing
