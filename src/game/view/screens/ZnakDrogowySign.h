#pragma once
// The close-up of road sign `N`: the road-sign base with its number set before it starts.

#include "game/view/screens/ZnakDrogowy.h"

namespace umbrakor::game {

template <int N>
class ZnakDrogowySign : public ZnakDrogowy {
 public:
  ZnakDrogowySign() { znakID(N); }
  explicit ZnakDrogowySign(const runtime::ClipInit& init) : ZnakDrogowy(init) { znakID(N); }
};

}  // namespace umbrakor::game
