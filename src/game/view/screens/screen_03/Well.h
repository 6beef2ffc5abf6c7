#pragma once
// The well of the cage hall ("studnia": well). Four lamps on its rim ("s1" to "s4") light one by
// one as the cages go down in the right order; at the top step the water ("woda") rises to the
// brim, with the eye in it until the eye is taken.

#include <array>
#include <memory>
#include <string>

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class Well : public CoreTapButton {
 public:
  static constexpr int LEVELS = 4;

  Well();
  explicit Well(const runtime::ClipInit& init);

  /// Shows level 0 to 4; without the eye found the lamps show the level and the water holds it.
  void setWellPosition(int level, bool animate = true, bool eyeFound = false);
  [[nodiscard]] int currentPosition() const { return _currentPosition; }

 private:
  void setUp();
  void setLamps(int level, bool animate);
  void setWater(int level, bool animate, const std::string& suffix);

  std::array<std::shared_ptr<runtime::MovieClip>, LEVELS> _lamps;
  std::shared_ptr<runtime::MovieClip> _woda;
  int _currentPosition = 0;
};

}  // namespace umbrakor::game
