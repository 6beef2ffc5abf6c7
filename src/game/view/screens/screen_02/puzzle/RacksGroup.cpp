/*
 * Finds the racks by child name on each call and enables or destroys them as one row, skipping any
 * that are absent.
 */
#include "game/view/screens/screen_02/puzzle/RacksGroup.h"

#include "game/view/buttons/ClickAndHold.h"

namespace umbrakor::game {

std::shared_ptr<ClickAndHold> RacksGroup::getElement(int n) const {
  return childAs<ClickAndHold>("d" + std::to_string(n));
}

std::shared_ptr<ClickAndHold> RacksGroup::getElement(char digit) const {
  // Turns a digit of an order text into its number, so '4' finds d4.
  return getElement(digit - '0');
}

void RacksGroup::setEnabled(bool value) {
  for (int n = 1; n <= COUNT; ++n) {
    if (auto rack = getElement(n)) rack->setEnabled(value);
  }
}

void RacksGroup::dispose() {
  for (int n = 1; n <= COUNT; ++n) {
    if (auto rack = getElement(n)) rack->destroy(true);
  }
}

}  // namespace umbrakor::game
