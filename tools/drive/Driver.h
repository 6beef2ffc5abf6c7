#pragma once
// Plays a script against the game as a player would: pointer, keys and lifecycle through the
// headless host's input queue, time through its virtual clock. It never calls a handler or
// writes a state. Commands and queries live in two tables, so the game adds its own (screen,
// state, idle, monkey, finish, ...) with addCommand() and addQuery() without touching these.

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "Targets.h"
#include "platform/HeadlessHost.h"
#include "platform/RuntimeSession.h"

namespace umbrakor::drive {

/// A command that did not get what it wanted.
struct Failure {
  std::string wanted;
  std::string found;
};

class Driver {
 public:
  /// The words after the verb. Throws Failure.
  using CommandFn = std::function<void(const std::vector<std::string>& args)>;
  /// The text after "name:" (empty for a plain name); returns the value. Throws Failure.
  using QueryFn = std::function<std::string(const std::string& arg)>;

  /// A verb's handler and how many words it takes after the verb.
  struct CommandEntry {
    CommandFn run;
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    std::string usage;
  };

  Driver(platform::HeadlessHost& host, platform::RuntimeSession& session, std::ostream& out,
         std::ostream& err);

  void addCommand(const std::string& verb, CommandEntry entry);
  void addQuery(const std::string& name, QueryFn query);

  /// Runs the commands in order; 0 at the end (or after quit), 1 at the first failure, which it
  /// writes to `err` with the line, what was wanted and what was found.
  int run(const std::vector<Command>& commands, const std::string& scriptName);

  // ---- for commands ---------------------------------------------------------------------------
  /// Lets `seconds` of game time pass, frame by frame.
  void advance(double seconds);
  /// Delivers queued input and plays one frame.
  void oneFrame();
  /// The value of a query such as "visible:door" or "frame:racks/d3".
  [[nodiscard]] std::string query(const std::string& text);
  [[nodiscard]] runtime::Stage& stage() { return session_.stage(); }
  [[nodiscard]] platform::HeadlessHost& host() { return host_; }
  /// The object a path names, or a Failure saying so.
  [[nodiscard]] std::shared_ptr<runtime::DisplayObject> object(const std::string& path);

 private:
  void addRuntimeCommands();
  void addRuntimeQueries();
  void execute(const Command& command);
  void checkUncaught();

  runtime::Point pressTarget(const std::string& word);
  runtime::Point pointTarget(const std::string& word);
  runtime::Point toDevice(runtime::Point root);
  void bringIntoView(const std::string& path);
  void pointer(runtime::PointerInput::Kind kind, runtime::Point device);
  void key(const std::string& name);
  void waitUntil(const std::string& query, const std::string& value, double seconds);

  platform::HeadlessHost& host_;
  platform::RuntimeSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, CommandEntry> commands_;
  std::map<std::string, QueryFn> queries_;
  runtime::Point lastPointer_{};
  std::vector<std::string> uncaught_;
  bool quit_ = false;
};

}  // namespace umbrakor::drive
