#pragma once
// The menu's title animation: the title rises, the comets start, the buttons come in one by one
// and the clip stands still on its "stop" frame. Its frame scripts call back into the menu
// screen: once when the close button shows, once when the buttons may become live.

#include <functional>
#include <string>

#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class MenuTitle : public runtime::MovieClip {
 public:
  MenuTitle() { addHooks(); }
  explicit MenuTitle(const runtime::ClipInit& init) : MovieClip(init) { addHooks(); }

  /// Called with a button's name when the title shows it; none: nothing.
  std::function<void(const std::string&)> onButtonShow;
  /// Called once when the title has finished; cleared before the call.
  std::function<void()> onFinish;

 private:
  void addHooks();
};

}  // namespace umbrakor::game
