/*
 * Connects the game to a real window, sound device and player through SDL. The constructor starts
 * video, finds the assets and storage folders, opens the window and only then sets up the rating
 * prompt and the clock; a failure on the way shuts SDL down and surfaces as an exception. After
 * that the game alternates between wait(), which sleeps until input or a timeout, and pollInput(),
 * which drains SDL's queue into runtime events. Sizes and positions are given to the game in
 * output pixels, whereas SDL measures the window in points.
 */
#include "platform/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/AssetsLocator.h"
#include "platform/Locales.h"
#include "platform/StartError.h"
#include "platform/SystemDescription.h"

namespace umbrakor::platform {

namespace {

// SDL creates the folder if needed and returns a string that the caller must free, hence the copy
// into a path first.
std::filesystem::path userStorage() {
  char* pref = SDL_GetPrefPath("umbrakor", "umbrakor");
  if (pref == nullptr) throw StartError(std::string("no storage folder: ") + SDL_GetError());
  std::filesystem::path dir{pref};
  SDL_free(pref);
  return dir;
}

// Blocks until the player answers, so the pointers into the texts stay valid for as long as the
// box is up. Return picks the rating button and Escape declines.
std::optional<LocalRatingService::Choice> askWithMessageBox(
    SDL_Window* window, const runtime::RatingService::Texts& texts) {
  const std::array<SDL_MessageBoxButtonData, 3> buttons{{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, texts.rate.c_str()},
      {0, 1, texts.later.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, texts.decline.c_str()},
  }};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               window,
                               texts.title.c_str(),
                               texts.message.c_str(),
                               static_cast<int>(buttons.size()),
                               buttons.data(),
                               nullptr};
  // Stays negative when the box closes without a button, which is reported as no choice.
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return std::nullopt;
  // The order must match the button ids above, since the id serves as the index: 1 is Later.
  constexpr std::array<LocalRatingService::Choice, 3> kChoices{LocalRatingService::Choice::Rate,
                                                               LocalRatingService::Choice::Later,
                                                               LocalRatingService::Choice::Decline};
  return kChoices.at(static_cast<std::size_t>(pressed));
}

// SDL falls back to drawing off screen when no display answers; the game would then run unseen.
// Those drivers serve only when asked for by name.
void requireDisplay() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");  // NOLINT(concurrency-mt-unsafe)
  // An empty variable counts as not set.
  const bool named = asked != nullptr && *asked != '\0';
#if defined(__linux__) && !defined(__ANDROID__)
  const bool x11 = std::getenv("DISPLAY") != nullptr;              // NOLINT(concurrency-mt-unsafe)
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;  // NOLINT(concurrency-mt-unsafe)
  if (!named && !x11 && !wayland) {
    throw StartError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // Only the display systems the environment names are tried, so that an absent one neither
  // prints its complaints nor lets SDL fall back to drawing off screen.
  if (!named) {
    // SDL tries the names from left to right: with both variables set Wayland comes first and X11
    // is the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? (x11 ? "wayland,x11" : "wayland") : "x11");
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw StartError(std::string("no display: ") + SDL_GetError());
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  // These drivers start without showing a window, so a successful SDL_Init alone does not prove
  // that there is a display.
  if (!named && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    SDL_Quit();
    throw StartError("no display: only SDL's " + driver + " video driver started");
  }
}

}  // namespace

SdlHost::SdlHost(const HostOptions& options)
    : log_(options.log), audio_(options.log), random_(std::random_device{}()) {
  // The hints come before requireDisplay() because SDL is initialised there. The second one makes
  // touches arrive as mouse events too.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  requireDisplay();
  const auto found = options.assets ? std::optional(*options.assets) : findAssets(executableDir());
  std::error_code error;
  if (!found || !std::filesystem::is_directory(*found, error)) {
    // The destructor does not run when a constructor throws, so SDL has to be shut down here by
    // hand.
    SDL_Quit();
    throw StartError(options.assets ? "no assets folder at " + options.assets->string()
                                    : std::string("the game's assets folder was not found"));
  }
  assets_ = std::filesystem::weakly_canonical(*found, error);
  try {
    storage_ = options.storage ? *options.storage : userStorage();
    std::filesystem::create_directories(storage_, error);
    openWindow(options);
  } catch (...) {
    // The members would be destroyed only after this block, when SDL is already gone, so they are
    // released first, the renderer before the window it draws to.
    renderer_.reset();
    window_.reset();
    SDL_Quit();
    throw;
  }
  // Made after the window and the storage folder because it reads its file at once and its dialog
  // needs a parent window.
  rating_ = std::make_unique<LocalRatingService>(
      storage_ / "rating.txt",
      [this](const runtime::RatingService::Texts& texts) {
        return askWithMessageBox(window_.get(), texts);
      },
      [this](const std::string& url) { openLink(url); });
  // The zero point of now(), so the time spent starting up is not counted.
  start_ = SDL_GetPerformanceCounter();
  setKeepAwake(true);
}

SdlHost::~SdlHost() {
  // Closing the sound first stops the audio thread before the rest is taken down.
  audio_.close();
  rating_.reset();
  renderer_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlHost::openWindow(const HostOptions& options) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  int w = 0;
  int h = 0;
  if (options.window) {
    std::tie(w, h) = *options.window;
  } else {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
      throw StartError(std::string("no display: ") + SDL_GetError());
    }
    w = mode.w;
    h = mode.h;
    // This kind of full screen keeps the desktop's current mode, so the size asked for is the
    // desktop's own.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window_.reset(
      SDL_CreateWindow("Umbrakor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
  if (!window_) throw StartError(std::string("no window: ") + SDL_GetError());
  try {
    renderer_ = SdlRenderer::forWindow(window_.get(), true);
  } catch (const std::exception& e) {
    // Rethrown as StartError, the type that the other start-up failures here use.
    throw StartError(e.what());
  }
  if (log_) {
    std::fprintf(stderr, "display: %dx%d pixels through the %s renderer\n",
                 renderer_->outputWidth(), renderer_->outputHeight(), renderer_->name().c_str());
  }
}

double SdlHost::now() const {
  // Subtracting the counters as integers first keeps the precision that large tick values would
  // lose as doubles.
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlHost::random() {
  return static_cast<double>(random_() >> 11U) * 0x1.0p-53;  // 53 random bits in [0, 1)
}

// Gives the number of output pixels per window point on each axis. A window 1366 points wide with
// 2732 pixels of output has a scale of 2; a window of no size gets 1, which avoids a division by
// zero.
std::pair<float, float> SdlHost::pointScale() const {
  int pointsW = 0;
  int pointsH = 0;
  SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
  const float sx = pointsW > 0
                       ? static_cast<float>(renderer_->outputWidth()) / static_cast<float>(pointsW)
                       : 1.0F;
  const float sy = pointsH > 0
                       ? static_cast<float>(renderer_->outputHeight()) / static_cast<float>(pointsH)
                       : 1.0F;
  return {sx, sy};
}

std::vector<runtime::InputEvent> SdlHost::pollInput() {
  std::vector<runtime::InputEvent> out;
  const auto [sx, sy] = pointScale();
  const int w = renderer_->outputWidth();
  const int h = renderer_->outputHeight();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // The size is asked for again because w and h were read before the loop.
      out.emplace_back(runtime::ResizeInput{renderer_->outputWidth(), renderer_->outputHeight()});
      continue;
    }
    // Events that mean nothing to the game translate to nothing and are dropped.
    if (auto input = input_.translate(event, w, h, sx, sy)) out.push_back(*input);
  }
  return out;
}

void SdlHost::wait(double seconds) {
  if (seconds < 0) {
    // With a null pointer SDL leaves the event in its queue, so the next pollInput() still finds
    // it; the timed wait below relies on the same rule.
    SDL_WaitEvent(nullptr);
    return;
  }
  // Rounding up turns 0.2 ms into 1 ms; rounding down would give 0 and make the caller spin until
  // the time has come.
  const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

runtime::SystemInfo SdlHost::systemInfo() const {
  runtime::SystemInfo info = describeSystem();
  info.preferredLanguages = preferredLanguages();
  // Reports the renderer's output in pixels, which matches the coordinates of the input events.
  info.screenWidth = renderer_->outputWidth();
  info.screenHeight = renderer_->outputHeight();
  info.touch = SDL_GetNumTouchDevices() > 0;
  return info;
}

void SdlHost::setKeepAwake(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlHost::openLink(const std::string& url) {
  if (log_) std::fprintf(stderr, "link: %s\n", url.c_str());
  // A failure is printed even when logging is off, and the game carries on.
  if (SDL_OpenURL(url.c_str()) != 0) {
    std::fprintf(stderr, "link: cannot open %s: %s\n", url.c_str(), SDL_GetError());
  }
}

}  // namespace umbrakor::platform
