#pragma once
// Owns what the runtime would otherwise keep in statics: the class registry, the running tweens
// and timers, the clips that play, the per-frame listeners, the counters of instance names and
// the error handlers. One scope is current at a time; destroying it resets everything, so a test
// can start, quit and start again in one process.

#include <functional>
#include <memory>
#include <string>

#include "runtime/render/Image.h"

namespace umbrakor::runtime {

struct ScopeState;
class TextRenderer;

class RuntimeScope {
 public:
  RuntimeScope();
  ~RuntimeScope();
  RuntimeScope(const RuntimeScope&) = delete;
  RuntimeScope& operator=(const RuntimeScope&) = delete;
  RuntimeScope(RuntimeScope&&) = delete;
  RuntimeScope& operator=(RuntimeScope&&) = delete;

  /// The current scope, or null.
  [[nodiscard]] static RuntimeScope* current();

  /// Where pictures named by path come from (the loading module installs it).
  using ImageSource = std::function<ImagePtr(const std::string& path)>;
  void setImageSource(ImageSource source);
  /// What text fields draw with (the application makes it with its fonts).
  void setTextRenderer(std::shared_ptr<TextRenderer> renderer);

  [[nodiscard]] ScopeState& state() { return *state_; }

 private:
  std::unique_ptr<ScopeState> state_;
  RuntimeScope* previous_;
};

}  // namespace umbrakor::runtime
