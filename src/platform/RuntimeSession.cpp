/*
 * Builds the runtime's services over a host and connects them: pictures to the scope, fonts to the
 * text renderer, and the mixer to the stage's polling. The callbacks hold references to the host
 * and this session, so the host must outlive it.
 */
#include "platform/RuntimeSession.h"

#include <cstdio>
#include <exception>
#include <string>

#include "runtime/display/Diagnostics.h"

namespace umbrakor::platform {

RuntimeSession::RuntimeSession(runtime::Host& host, bool log)
    : host_(host),
      images_(runtime::AssetPaths(host.assetsDir())),
      movies_(runtime::AssetPaths(host.assetsDir())) {
  // The flag is captured by value, so the handler needs nothing from the session.
  runtime::setWarningHandler([log](const std::string& warning) {
    if (log) std::fprintf(stderr, "warning: %s\n", warning.c_str());
  });
  scope_.setImageSource([this](const std::string& path) { return images_.get(path); });
  fonts_ = std::make_shared<runtime::FontRegistry>();
  try {
    fonts_->registerShippedFonts(host.assetsDir());
  } catch (const std::exception& e) {
    // Text then shows in no font; the rest of the game still runs.
    runtime::reportWarning(std::string("fonts: ") + e.what());
  }
  text_ = std::make_shared<runtime::TextRenderer>(fonts_);
  scope_.setTextRenderer(text_);
  mixer_ = std::make_unique<runtime::Mixer>(host.audio(), [&host] { return host.now(); });
  stage_ = std::make_shared<runtime::Stage>(host);
  stage_->addPoll({}, [this] { mixer_->poll(); });
}

RuntimeSession::~RuntimeSession() {
  // The stage goes first because its poll callback uses the mixer.
  stage_.reset();
  mixer_.reset();
  host_.renderer().collect();
}

}  // namespace umbrakor::platform
