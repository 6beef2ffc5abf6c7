#include "game/view/screens/screen_01/box/Cover.h"

namespace umbrakor::game {

Cover::Cover() { setUp(); }

Cover::Cover(const runtime::ClipInit& init) : CoreTapButton(init) { setUp(); }

void Cover::setUp() {
  addHook("tilted", [this](const std::string&) { tilted(); });
  addHook("finished", [this](const std::string&) { finished(); });
}

void Cover::fall() {
  _falling = true;
  play();
}

void Cover::tilted() {
  // The last screws may come out while the lid is still tilting: it must not rest there.
  if (_falling) play();
}

void Cover::finished() {
  auto hold = shared();
  if (auto callback = onFinished) callback();
}

}  // namespace umbrakor::game
