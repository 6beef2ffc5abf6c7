#pragma once
// Saved texts of the later screens, read defensively, and the small rules they follow: a stored
// text of the wrong length or with a stray character counts as the state nobody has touched.

#include <optional>
#include <string>
#include <string_view>

namespace umbrakor::game {

class LaterStates {
 public:
  static constexpr const char* FINISHED = "finished";

  /// True for exactly `count` characters, each "0" or "1".
  [[nodiscard]] static bool isFlags(std::string_view text, std::size_t count);
  /// `text` when it is `count` flags (or "finished" where `allowFinished`), else "".
  [[nodiscard]] static std::string flagsOrEmpty(const std::string& text, std::size_t count,
                                                bool allowFinished);
  /// The signs seen after seeing sign `sign` (1 to 3), or absent when nothing changes. A stored
  /// text that is not three flags counts as "000".
  [[nodiscard]] static std::optional<std::string> signSeen(const std::optional<std::string>& stored,
                                                           int sign);
};

}  // namespace umbrakor::game
