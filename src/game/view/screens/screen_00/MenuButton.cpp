#include "game/view/screens/screen_00/MenuButton.h"

#include <algorithm>

namespace umbrakor::game {

void MenuButton::addHooks() {
  addHook("fitArea", [this](const std::string& caption) { fitArea(caption); });
}

void MenuButton::fitArea(const std::string& captionName) {
  auto area = target().child("area");
  auto caption = target().child(captionName);
  if (!area || !caption) return;
  const float wanted = std::max(caption->width() + kMargin, kMinWidth);
  if (area->width() <= 0) return;
  // The area is centred on the button's origin; keep it so while it widens.
  const float centre = area->x() + area->width() / 2;
  area->setWidth(wanted);
  area->setX(centre - wanted / 2);
  activateHitArea();
}

}  // namespace umbrakor::game
