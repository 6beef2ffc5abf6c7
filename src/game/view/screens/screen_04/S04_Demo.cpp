/*
 * Sets a start callback that dispatches a "demo_visible" screen event; it captures nothing, so it
 * does not depend on the screen.
 */
#include "game/view/screens/screen_04/S04_Demo.h"

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"

namespace umbrakor::game {

void S04_Demo::start() {
  ScreenCore::start();
  _onStart = [] {
    GameEvent event(GameEvent::SCREEN_EVENT, Record{{"step", std::string("demo_visible")}});
    GameDispatcher::dispatch(event);
  };
}

}  // namespace umbrakor::game
