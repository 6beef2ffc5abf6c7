#pragma once
// A pin of the mechanism box. Type 1 pins take big and medium gears for good; a small gear let go
// on one falls off. Pins never take the pointer, so a gear above is always found first.

#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class Pin : public runtime::MovieClip {
 public:
  static constexpr int TYPE_1 = 1;
  static constexpr int TYPE_2 = 2;

  Pin();
  explicit Pin(const runtime::ClipInit& init);

  [[nodiscard]] int type() const { return _type; }
  int id = -1;

 private:
  void setUp();
  int _type = TYPE_1;
};

}  // namespace umbrakor::game
