#pragma once
// A full-screen animation of a later screen, loaded from the external movies: it calls back once
// the movie has arrived, and on a failed load logs it and calls the failure back so the screen
// can pass it over. Dropping the object drops a load still in progress.

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Lifetime.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class LaterAnimation {
 public:
  using Arrived = std::function<void(const std::shared_ptr<runtime::MovieClip>&)>;

  /// `name` without folder or extension, as "39/screen_39_anim".
  void load(const std::string& name, Arrived arrived, std::function<void()> failed);
  /// Stops the movie, takes it off the display and forgets it and any load.
  void unload();
  [[nodiscard]] const std::shared_ptr<runtime::MovieClip>& clip() const { return _clip; }
  [[nodiscard]] bool loading() const { return _loader != nullptr && !_clip; }
  /// True on the movie's last frame.
  [[nodiscard]] bool atEnd() const;

  [[nodiscard]] static std::string pathFor(const std::string& name);

 private:
  std::shared_ptr<runtime::LifetimeOwner> _loader;
  std::shared_ptr<runtime::MovieClip> _clip;
};

}  // namespace umbrakor::game
