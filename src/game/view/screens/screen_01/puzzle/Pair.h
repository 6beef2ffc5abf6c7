#pragma once
// One link of a gear chain: the pin, the gear size it needs and the angle at which that gear's
// teeth fall between its neighbour's when the chain starts from frame 0.

namespace umbrakor::game {

struct Pair {
  int pin = 0;
  int gear = 1;
  double angle = 0;
};

}  // namespace umbrakor::game
