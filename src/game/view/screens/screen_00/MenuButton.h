#pragma once
// A caption button of the menu family: on its first frame its hit area takes the width of its
// caption plus a margin, so a long word in any language stays tappable end to end.

#include <string>

#include "game/view/buttons/OverOutButton.h"

namespace umbrakor::game {

class MenuButton : public OverOutButton {
 public:
  static constexpr float kMargin = 10;
  /// The least width of the hit area, so that a short caption still makes a fair target.
  static constexpr float kMinWidth = 96;

  MenuButton() { addHooks(); }
  explicit MenuButton(const runtime::ClipInit& init) : OverOutButton(init) { addHooks(); }

 protected:
  /// Fits the child `area` around the caption child named `captionName`.
  void fitArea(const std::string& captionName);

 private:
  void addHooks();
};

}  // namespace umbrakor::game
