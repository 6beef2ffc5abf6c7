// umbrakor-drive: plays a script against the game with no window, a virtual clock and a seeded
// random source, as fast as the machine goes.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Driver.h"
#include "GameQueries.h"
#include "Script.h"
#include "game/GameApplication.h"
#include "platform/AssetsLocator.h"
#include "platform/HeadlessHost.h"
#include "platform/HostOptions.h"
#include "platform/RuntimeSession.h"

namespace {

// An empty storage or assets means the option was not given.
struct Options {
  std::string storage;
  std::string assets;
  std::string size = "1366x768";
  std::string lang = "en";
  std::uint64_t seed = 1;
  bool log = false;
  std::string script;
};

// Checks only the characters and a length of at least two: "pt-BR" passes, "pt_BR" does not.
bool validLanguage(const std::string& tag) {
  if (tag.size() < 2) return false;
  return std::all_of(tag.begin(), tag.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// Reads the whole script before the game is built, so an unclosed quote on the last line stops the
// run before any command plays. Nothing is returned only after the reason has been written to
// standard error.
std::optional<std::vector<umbrakor::drive::Command>> readCommands(const std::string& name) {
  try {
    if (name == "-") return umbrakor::drive::readScript(std::cin);
    std::ifstream file(name);
    if (!file) {
      std::cerr << "umbrakor-drive: cannot read the script " << name << "\n";
      return std::nullopt;
    }
    return umbrakor::drive::readScript(file);
  } catch (const umbrakor::drive::ScriptError& e) {
    std::cerr << name << ":" << e.line() << ": " << e.text() << "\n"
              << "  wanted: a line of words\n"
              << "  found: " << e.what() << "\n";
    return std::nullopt;
  }
}

// Returns the driver's result, or 1 when an option is unusable or a standard exception escapes.
// The options are checked before the host is made.
int play(const Options& options, const std::vector<umbrakor::drive::Command>& commands) {
  namespace platform = umbrakor::platform;
  const auto size = platform::parseSize(options.size);
  if (!size) {
    std::cerr << "umbrakor-drive: --size wants WxH, like 1366x768, not \"" << options.size
              << "\"\n";
    return 1;
  }
  if (!validLanguage(options.lang)) {
    std::cerr << "umbrakor-drive: --lang wants a tag like de or pt-BR, not \"" << options.lang
              << "\"\n";
    return 1;
  }
  platform::HeadlessOptions host;
  std::tie(host.width, host.height) = *size;
  host.language = options.lang;
  host.seed = options.seed;
  // Left alone when empty, so the host options keep their own default.
  if (!options.storage.empty()) host.storage = options.storage;
  // A folder given by the user is taken as it stands; the search from the executable's folder runs
  // only without one.
  if (!options.assets.empty()) {
    host.assets = options.assets;
  } else if (auto found = platform::findAssets(platform::executableDir())) {
    host.assets = *found;
  } else {
    std::cerr << "umbrakor-drive: the game's assets folder was not found\n";
    return 1;
  }
  try {
    // The order of these declarations matters: the session is built on the host, and the driver
    // keeps references to both. Locals are destroyed in reverse, so the application goes first and
    // the host last.
    platform::HeadlessHost headless(host);
    platform::RuntimeSession session(headless, options.log);
    umbrakor::drive::Driver driver(headless, session, std::cout, std::cerr);
    auto application =
        umbrakor::game::makeApplication(session.stage(), session.movies(), &session.mixer());
    application->start();
    // Must come after the application exists and before run(), or the script's game words would be
    // unknown to the driver.
    umbrakor::drive::addGameQueries(driver);
    return driver.run(commands, options.script == "-" ? "stdin" : options.script);
  } catch (const std::exception& e) {
    std::cerr << "umbrakor-drive: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays a script against the game, headless", "umbrakor-drive"};
  Options options;
  app.add_option("--storage", options.storage, "keep the save in DIR (default: a fresh one)");
  app.add_option("--assets", options.assets, "load the game's files from DIR");
  app.add_option("--size", options.size, "the display's size, WxH")->capture_default_str();
  app.add_option("--lang", options.lang, "the system language, like de or pt-BR")
      ->capture_default_str();
  app.add_option("--seed", options.seed, "the random source's seed")->capture_default_str();
  app.add_flag("--log", options.log, "write what happens to standard error");
  app.add_option("SCRIPT", options.script, "the script, or - for standard input")->required();
  // The macro returns from main() itself, with CLI11's exit code, on --help or a bad command line.
  CLI11_PARSE(app, argc, argv);

  const auto commands = readCommands(options.script);
  if (!commands) return 1;
  return play(options, *commands);
}
