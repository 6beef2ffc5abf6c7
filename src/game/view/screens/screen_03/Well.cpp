/*
 * Shows the cages' progress as lit lamps and water. setWellPosition limits the level to 0 to 4,
 * then setLamps and setWater compare it with _currentPosition, the level shown before, to choose
 * which runs to play.
 */
#include "game/view/screens/screen_03/Well.h"

#include <algorithm>

namespace umbrakor::game {

namespace {
const std::string kTopStep = "step_4";
}  // namespace

Well::Well() { setUp(); }

Well::Well(const runtime::ClipInit& init) : CoreTapButton(init) { setUp(); }

void Well::setUp() {
  for (std::size_t i = 0; i < _lamps.size(); ++i) {
    _lamps.at(i) = childAs<runtime::MovieClip>("s" + std::to_string(i + 1));
  }
  _woda = childAs<runtime::MovieClip>("woda");
  stop();
}

void Well::setWellPosition(int level, bool animate, bool eyeFound) {
  level = std::clamp(level, 0, LEVELS);
  if (level == 0 || !animate) {
    for (const auto& lamp : _lamps) {
      if (lamp) lamp->gotoAndStop("empty");
    }
  }
  std::string suffix;
  if (!eyeFound) {
    // The lamps only guide the player to the eye; once it is taken they stay dark.
    suffix = "_oko";
    setLamps(level, animate);
  }
  setWater(level, animate, suffix);
  // Updated last, because both helpers need the old level to see what changes.
  _currentPosition = level;
}

// Only the lamps between the old and new level run: from 1 to 3, lamps 2 and 3 play "show"; from 3
// to 1 the same two play "hide". Stopping on "hide" gives the lit pose, from which the lamp would
// go dark.
void Well::setLamps(int level, bool animate) {
  const int shown = _currentPosition;
  for (int n = 1; n <= LEVELS; ++n) {
    const auto& lamp = _lamps.at(static_cast<std::size_t>(n - 1));
    if (!lamp) continue;
    if (level > shown && n > shown && n <= level) {
      if (animate) {
        lamp->gotoAndPlay("show");
      } else {
        lamp->gotoAndStop("hide");
      }
    } else if (level < shown && n > level && n <= shown) {
      if (animate) {
        lamp->gotoAndPlay("hide");
      } else {
        lamp->gotoAndStop("empty");
      }
    } else if (!animate && n <= level) {
      // A restore shows every lamp up to the level, whatever was shown before.
      lamp->gotoAndStop("hide");
    }
  }
}

// Water moves only into or out of level 4. An animated 3 to 4 plays the "_up" run, 4 to 2 plays
// "_down", 4 to 4 leaves it alone, and 1 to 2 rests at frame 1.
void Well::setWater(int level, bool animate, const std::string& suffix) {
  if (!_woda) return;
  const std::string step = kTopStep + suffix;
  if (level == LEVELS) {
    if (animate && _currentPosition != LEVELS) {
      _woda->gotoAndPlay(step + "_up");
    } else if (!animate) {
      _woda->gotoAndStop(step + "_stop");
    }
  } else if (_currentPosition == LEVELS && animate) {
    _woda->gotoAndPlay(step + "_down");
  } else {
    _woda->gotoAndStop(1);
  }
}

}  // namespace umbrakor::game
