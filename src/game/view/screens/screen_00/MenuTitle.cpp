#include "game/view/screens/screen_00/MenuTitle.h"

#include <utility>

namespace umbrakor::game {

void MenuTitle::addHooks() {
  addHook("showButton", [this](const std::string& name) {
    // A copy: the handler may clear the field while it runs.
    if (auto show = onButtonShow) show(name);
  });
  addHook("finish", [this](const std::string& /*arg*/) {
    if (auto finish = std::exchange(onFinish, nullptr)) finish();
  });
}

}  // namespace umbrakor::game
