#pragma once
// One run of the runtime over a host, set up the same way for the game and the scripted player:
// the scope that owns the runtime's tables, the picture cache and movie loader on the assets
// folder, the fonts shipped with the game, the mixer on the host's sound output, and the stage.
// Torn down in reverse, so a clean exit leaks nothing.

#include <memory>

#include "runtime/audio/Mixer.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/loading/ImageCache.h"
#include "runtime/loading/MovieLoader.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextRenderer.h"

namespace umbrakor::platform {

class RuntimeSession {
 public:
  /// Warnings of the runtime and the game go to standard error only with `log`.
  explicit RuntimeSession(runtime::Host& host, bool log = false);
  ~RuntimeSession();
  RuntimeSession(const RuntimeSession&) = delete;
  RuntimeSession& operator=(const RuntimeSession&) = delete;
  RuntimeSession(RuntimeSession&&) = delete;
  RuntimeSession& operator=(RuntimeSession&&) = delete;

  [[nodiscard]] runtime::Stage& stage() { return *stage_; }
  [[nodiscard]] runtime::MovieLoader& movies() { return movies_; }
  [[nodiscard]] runtime::ImageCache& images() { return images_; }
  [[nodiscard]] runtime::FontRegistry& fonts() { return *fonts_; }
  [[nodiscard]] runtime::Mixer& mixer() { return *mixer_; }

 private:
  runtime::Host& host_;
  runtime::RuntimeScope scope_;
  runtime::ImageCache images_;
  runtime::MovieLoader movies_;
  std::shared_ptr<runtime::FontRegistry> fonts_;
  std::shared_ptr<runtime::TextRenderer> text_;
  std::unique_ptr<runtime::Mixer> mixer_;
  std::shared_ptr<runtime::Stage> stage_;
};

}  // namespace umbrakor::platform
