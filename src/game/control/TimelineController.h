#pragma once
// The clips that stop and play together with the screen: when it freezes, restores or goes,
// and when the application leaves and returns to the foreground.

#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class TimelineController {
 public:
  static inline bool stopAtAdd = false;
  static inline bool playing = false;

  static void add(const std::shared_ptr<runtime::MovieClip>& clip);
  static void stop();
  static void play();
  /// Stops the clips when they play, then forgets them.
  static void clean();
  [[nodiscard]] static std::size_t count() { return clips().size(); }
  static void resetForTests();

 private:
  static std::vector<std::weak_ptr<runtime::MovieClip>>& clips();
};

}  // namespace umbrakor::game
