#pragma once
// What the host's loop runs: the game, made once the stage stands and told to start before the
// first frame. Everything after that happens through the stage's frames and events.

namespace umbrakor::runtime {

class Application {
 public:
  virtual ~Application() = default;
  /// Builds the first screen. An exception here means the game cannot start.
  virtual void start() = 0;
};

}  // namespace umbrakor::runtime
