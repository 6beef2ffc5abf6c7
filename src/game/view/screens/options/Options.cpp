/*
 * Sets the navigation's transparency to 0 on start and back to 1 on dispose, skipping either step
 * when there is no model or navigation.
 */
#include "game/view/screens/options/Options.h"

#include "game/interfaces/INavigationContainer.h"

namespace umbrakor::game {

void Options::start() {
  ScreenCore::start();
  if (_model != nullptr && _model->navigation() != nullptr) {
    _model->navigation()->setNavigationTransparency(0, false);
  }
}

void Options::dispose() {
  if (_model != nullptr && _model->navigation() != nullptr) {
    _model->navigation()->setNavigationTransparency(1, false);
  }
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
