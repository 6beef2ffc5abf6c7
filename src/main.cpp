// Umbrakor: reads the command line, opens the machine, starts the runtime and runs the game.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "game/GameApplication.h"
#include "platform/HostOptions.h"
#include "platform/RuntimeSession.h"
#include "platform/SdlHost.h"
#include "platform/StartError.h"

namespace {

// An empty result means the program should end with `exitCode`, which is set on each such path.
// Options left out keep the defaults of HostOptions.
std::optional<umbrakor::platform::HostOptions> parseOptions(int argc, char** argv, int& exitCode) {
  CLI::App app{"Umbrakor, a point-and-click adventure", "umbrakor"};
  umbrakor::platform::HostOptions options;
  std::string window;
  std::string storage;
  std::string assets;
  app.add_option("--window", window, "play in a window of WxH pixels instead of full screen");
  app.add_option("--storage", storage, "keep the save in DIR");
  app.add_option("--assets", assets, "load the game's files from DIR");
  app.add_flag("--log", options.log, "write what happens to standard error");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also reports --help as a ParseError; exit() prints the fitting text and returns 0 for
    // help and a nonzero code for real errors.
    exitCode = app.exit(e);
    return std::nullopt;
  }
  if (!window.empty()) {
    // An unreadable size ends the start rather than falling back to full screen.
    options.window = umbrakor::platform::parseSize(window);
    if (!options.window) {
      std::fprintf(stderr, "umbrakor: --window wants WxH, like 1366x768, not \"%s\"\n",
                   window.c_str());
      exitCode = 2;
      return std::nullopt;
    }
  }
  if (!storage.empty()) options.storage = storage;
  if (!assets.empty()) options.assets = assets;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = parseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  try {
    // The order of these locals matters: the runtime uses the host and the application uses the
    // runtime, and destruction runs in reverse. On an exception they are gone before the handler
    // prints its message.
    umbrakor::platform::SdlHost host(*options);
    umbrakor::platform::RuntimeSession runtime(host, options->log);
    auto application =
        umbrakor::game::makeApplication(runtime.stage(), runtime.movies(), &runtime.mixer());
    application->start();
    runtime.stage().run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "umbrakor: %s\n", e.what());
    return 1;
  }
  return 0;
}
