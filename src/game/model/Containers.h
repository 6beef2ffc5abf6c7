#pragma once
// The display layer holders, made once at start-up. The shell stacks them, from the bottom:
// screen, dialogs, navigation, cutscene.

#include <memory>

#include "runtime/display/Sprite.h"

namespace umbrakor::game {

class Containers {
 public:
  Containers()
      : screen(std::make_shared<runtime::Sprite>()),
        dialogs(std::make_shared<runtime::Sprite>()),
        externalScreen(std::make_shared<runtime::Sprite>()),
        cutscene(std::make_shared<runtime::Sprite>()) {}

  std::shared_ptr<runtime::Sprite> screen;
  std::shared_ptr<runtime::Sprite> dialogs;
  /// Kept for the layout of the layers; nothing draws into it.
  std::shared_ptr<runtime::Sprite> externalScreen;
  std::shared_ptr<runtime::Sprite> cutscene;
  /// The navigation layer; absent until the shell sets it.
  std::shared_ptr<runtime::DisplayObjectContainer> navigation;
};

}  // namespace umbrakor::game
