#pragma once
// A drawn clip that lies over tappable things (light, dust, shafts): from its first frame neither
// it nor its children take the pointer, so taps fall through to what lies beneath.

#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class PassThroughClip : public runtime::MovieClip {
 public:
  PassThroughClip();
  explicit PassThroughClip(const runtime::ClipInit& init);

 private:
  void setUp();
};

}  // namespace umbrakor::game
