/*
 * Builds numbered text lines and passes them to a replaceable sink or to standard error. The
 * public logging calls all end in `log`, which applies the active flag and the priority threshold,
 * while `write` only delivers. Settings and counter sit in one static state created on first use.
 */
#include "game/utils/Logger.h"

#include <cstdio>

namespace umbrakor::game {

namespace {

struct LoggerState {
  bool active = false;
  std::string version;
  int minPriority = 0;
  int counter = 0;
  Logger::Sink sink;
};

LoggerState& state() {
  static LoggerState s;
  return s;
}

}  // namespace

void Logger::write(const std::string& line) {
  if (state().sink) {
    state().sink(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void Logger::log(const std::string& message, const std::string& type, int priority) {
  auto& s = state();
  if (!s.active || priority < s.minPriority) return;
  // The version heads the first accepted line. With version "1.2", an error "x" gives "WERSJA:
  // 1.2" and then "0", a tab and "[ LOG ] - : [ ERROR ] : x". Rejected messages do not use up a
  // number.
  if (s.counter == 0) write("WERSJA: " + s.version);
  std::string line = std::to_string(s.counter) + "\t[ LOG ] - ";
  if (type != LOG) line += ": [ " + type + " ] : ";
  write(line + message);
  ++s.counter;
}

void Logger::logFunction(const std::string& functionName, const std::string& parent,
                         const std::string& message, const std::string& type) {
  if (!state().active) return;
  if (parent.empty()) {
    log("Dla funkcji " + functionName + " nie istnieje obiekt 'parent'", ERROR);
    return;
  }
  std::string text = parent + ":" + functionName + "()";
  if (!message.empty()) text += " : " + message;
  log(text, type);
}

void Logger::error(const std::string& message) {
  // Passes the default priority 0, so a threshold above 0 silences errors too.
  if (state().active) log(message, ERROR);
}

bool Logger::active() { return state().active; }

void Logger::setActive(bool active) {
  state().active = active;
  // Goes straight to `write`, so the switch is reported even when turning logging off, and without
  // a number.
  write(std::string("[ LOG ] SET ACTIVE: ") + (active ? "true" : "false"));
}

const std::string& Logger::version() { return state().version; }
void Logger::setVersion(std::string version) { state().version = std::move(version); }
int Logger::minPriority() { return state().minPriority; }
void Logger::setMinPriority(int priority) { state().minPriority = priority; }
void Logger::setSink(Sink sink) { state().sink = std::move(sink); }
void Logger::resetForTests() { state() = LoggerState{}; }

}  // namespace umbrakor::game
