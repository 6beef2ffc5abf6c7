/*
 * Turns script text into commands: readScript() takes it line by line, and splitWords() cuts each
 * line in one pass, tracking whether it is inside a word or inside quotes.
 */
#include "Script.h"

namespace umbrakor::drive {

std::vector<std::string> splitWords(const std::string& text, int line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char c : text) {
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '"') {
      quoted = true;
      // The quote itself starts the word, so "" gives an empty word and ab"c d" gives the single
      // word abc d.
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw ScriptError(line, text, "a double quote is not closed");
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::vector<Command> readScript(std::istream& in) {
  std::vector<Command> commands;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Counted before blank lines are skipped, so messages match the file.
    ++line;
    auto words = splitWords(text, line);
    if (words.empty()) continue;
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    commands.push_back(Command{line, text, std::move(words)});
  }
  return commands;
}

}  // namespace umbrakor::drive
