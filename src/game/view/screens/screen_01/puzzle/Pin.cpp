/*
 * Switches off pointer input and takes the pin's type from a timeline hook, where 2 gives TYPE_2
 * and any other number TYPE_1.
 */
#include "game/view/screens/screen_01/puzzle/Pin.h"

#include "game/utils/NumberText.h"

namespace umbrakor::game {

Pin::Pin() { setUp(); }

Pin::Pin(const runtime::ClipInit& init) : MovieClip(init) { setUp(); }

void Pin::setUp() {
  setMouseEnabled(false);
  setMouseChildren(false);
  addHook("type", [this](const std::string& arg) {
    _type = NumberText::intOf(arg) == TYPE_2 ? TYPE_2 : TYPE_1;
  });
}

}  // namespace umbrakor::game
