#pragma once
// The one error type for faulty assets: names the file, the line (0 when unknown) and the reason.

#include <stdexcept>
#include <string>

namespace umbrakor::runtime {

class LoadError : public std::runtime_error {
 public:
  LoadError(std::string file, int line, std::string reason)
      : std::runtime_error(compose(file, line, reason)),
        file_(std::move(file)),
        line_(line),
        reason_(std::move(reason)) {}

  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] int line() const { return line_; }
  [[nodiscard]] const std::string& reason() const { return reason_; }

 private:
  static std::string compose(const std::string& file, int line, const std::string& reason) {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
  }
  std::string file_;
  int line_;
  std::string reason_;
};

}  // namespace umbrakor::runtime
