#pragma once
// Numbered diagnostic lines with a level. Off unless switched on; this edition never does.

#include <functional>
#include <string>

namespace umbrakor::game {

class Logger {
 public:
  static constexpr const char* ERROR = "ERROR";
  static constexpr const char* WARNING = "WARNING";
  static constexpr const char* LOG = "LOG";

  using Sink = std::function<void(const std::string& line)>;

  static void log(const std::string& message, const std::string& type = LOG, int priority = 0);
  /// Logs the values joined by single blanks.
  template <typename... T>
  static void logTrace(const T&... values) {
    std::string joined;
    ((joined += (joined.empty() ? "" : " ") + std::string(values)), ...);
    log(joined);
  }
  /// "Class:function()" then " : message"; `parent` is the caller's class name, "" for none.
  static void logFunction(const std::string& functionName, const std::string& parent,
                          const std::string& message = "", const std::string& type = LOG);
  static void error(const std::string& message);

  [[nodiscard]] static bool active();
  static void setActive(bool active);
  [[nodiscard]] static const std::string& version();
  static void setVersion(std::string version);
  [[nodiscard]] static int minPriority();
  static void setMinPriority(int priority);

  /// Where lines go: standard error unless replaced (tests capture them here).
  static void setSink(Sink sink);
  /// Back to the start of a run: inactive, counter 0, no version, standard error.
  static void resetForTests();

 private:
  static void write(const std::string& line);
};

}  // namespace umbrakor::game
