// Shows the fixture scene in a real window and waits for a click on its button.
//
//   umbrakor_window_probe --assets DIR --window WxH [--shot FILE] [--timeout SECONDS]
//
// Prints "ready X Y" (window coordinates of the button) once the scene is on screen, "sound
// NAME" when the timeline plays one, and "clicked" when the button is clicked; then it compares
// what the window drew with the headless renderer's drawing of the same frame, writes the
// window's frame to FILE, and exits 0. Exits 1 on a timeout or an error.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/HostOptions.h"
#include "platform/PngFile.h"
#include "platform/RuntimeSession.h"
#include "platform/SdlHost.h"
#include "runtime/audio/Mp3Decoder.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/events/MouseEvent.h"

namespace {

using umbrakor::runtime::Point;

struct Args {
  std::filesystem::path assets;
  std::pair<int, int> window{1024, 768};
  std::filesystem::path shot;
  double timeout = 30;
};

Args parseArgs(int argc, char** argv) {
  Args args;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--assets") args.assets = value;
    if (key == "--window") args.window = umbrakor::platform::parseSize(value).value_or(args.window);
    if (key == "--shot") args.shot = value;
    if (key == "--timeout") args.timeout = std::strtod(value.c_str(), nullptr);
  }
  return args;
}

// Mean difference per channel between two pictures of one size, 0 to 255.
double meanDifference(const umbrakor::runtime::Image& a, const umbrakor::runtime::Image& b) {
  if (a.width() != b.width() || a.height() != b.height()) return 255;
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    sum += std::abs(static_cast<int>(a.pixels()[i]) - static_cast<int>(b.pixels()[i]));
  }
  return sum / static_cast<double>(a.pixels().size());
}

int run(const Args& args) {
  umbrakor::platform::HostOptions options;
  options.window = args.window;
  options.assets = args.assets;
  options.storage = std::filesystem::temp_directory_path() / "umbrakor-window-probe";
  umbrakor::platform::SdlHost host(options);
  umbrakor::platform::RuntimeSession session(host, true);
  // The fixture carries no fonts; the game's own are used.
  session.fonts().registerShippedFonts(std::filesystem::path(UMBRAKOR_SOURCE_DIR) / "assets");
  auto& stage = session.stage();
  std::string failure;
  umbrakor::runtime::setUncaughtErrorHandler([&](const std::exception_ptr& e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    host.requestQuit();
  });
  stage.setSoundHandler([&](const std::string& name, const std::string&, auto&) {
    const auto sound =
        umbrakor::runtime::Mp3Decoder::decodeFile(args.assets / "sound" / (name + ".mp3"));
    session.mixer().play(sound);
    std::printf("sound %s (%.0f ms)\n", name.c_str(), sound->lengthMs());
    std::fflush(stdout);
  });

  const auto movie = session.movies().load("probe.movie");
  auto scene = umbrakor::runtime::ClassRegistry::instantiate(movie, "probe", "probe");
  if (!scene) throw std::runtime_error("probe.movie has no symbol probe");
  // Fit the design grid to the window, centred on the point the root keeps in the middle.
  const float scale = std::min(static_cast<float>(stage.stageWidth()) / 1024.0F,
                               static_cast<float>(stage.stageHeight()) / 768.0F);
  scene->setScaleX(scale);
  scene->setScaleY(scale);
  scene->setX(512 - 512 * scale);
  scene->setY(384 - 384 * scale);
  stage.addChild(scene);

  bool clicked = false;
  const auto button = scene->child("button");
  if (!button) throw std::runtime_error("the scene has no button");
  button->addEventListener(umbrakor::runtime::MouseEvent::CLICK, {},
                           [&](umbrakor::runtime::Event&) {
                             clicked = true;
                             std::printf("clicked\n");
                             std::fflush(stdout);
                           });

  const double start = host.now();
  bool announced = false;
  while (!host.quitRequested() && !clicked && host.now() - start < args.timeout) {
    const double due = stage.step();
    if (!announced && stage.framesDrawn() > 2) {
      const auto box = button->getBounds(nullptr);
      const Point origin = stage.origin();
      // Window coordinates are points; the output may have more pixels on a dense screen.
      const auto [pointsW, pointsH] = [&] {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(host.window(), &w, &h);
        return std::pair{w, h};
      }();
      const float toPoints = static_cast<float>(pointsW) / static_cast<float>(stage.stageWidth());
      std::printf("ready %d %d\n", static_cast<int>((box.x + box.width / 2 + origin.x) * toPoints),
                  static_cast<int>((box.y + box.height / 2 + origin.y) * toPoints));
      std::fflush(stdout);
      announced = true;
      (void)pointsH;
    }
    host.wait(std::clamp(due < 0 ? 0.05 : due, 0.0, 0.05));
  }
  if (!failure.empty()) throw std::runtime_error(failure);
  if (!clicked) throw std::runtime_error("no click came within the time given");

  // The window and the headless twin must draw the same frame alike.
  const auto list = stage.buildDrawList();
  const auto fromWindow = host.renderer().renderToImage(list);
  auto twin = umbrakor::platform::SdlRenderer::forSurface(list.width, list.height);
  const auto fromTwin = twin->renderToImage(list);
  const double difference = meanDifference(*fromWindow, *fromTwin);
  std::printf("renderer %s, mean difference from the headless drawing %.2f\n",
              dynamic_cast<umbrakor::platform::SdlRenderer&>(host.renderer()).name().c_str(),
              difference);
  if (!args.shot.empty()) umbrakor::platform::writePng(*fromWindow, args.shot);
  if (difference > 3.0) throw std::runtime_error("the window and the headless drawing differ");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseArgs(argc, argv));
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
