#pragma once
// The scripted player's language, read into commands: one command a line, `#` starts a comment,
// a word in double quotes may hold blanks or be empty.

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace umbrakor::drive {

struct Command {
  int line = 0;                    ///< from 1
  std::string text;                ///< the line as written, without the comment
  std::vector<std::string> words;  ///< the verb first
};

/// A line that cannot be read (an unclosed quote).
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, std::string text, const std::string& reason)
      : std::runtime_error(reason), line_(line), text_(std::move(text)) {}
  [[nodiscard]] int line() const { return line_; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  int line_;
  std::string text_;
};

/// The words of one line; a `#` outside quotes ends it. Throws ScriptError.
[[nodiscard]] std::vector<std::string> splitWords(const std::string& text, int line);

/// Every command of a script, blank and comment lines left out. Throws ScriptError.
[[nodiscard]] std::vector<Command> readScript(std::istream& in);

}  // namespace umbrakor::drive
