#pragma once
// The kinds of screen record: a screen of play, the menu, a close-up, and the intro's own record.

namespace umbrakor::game {

struct ScreenType {
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* MENU = "menu";
  static constexpr const char* ZOOM = "zoom";
  static constexpr const char* INTRO = "intro";
};

}  // namespace umbrakor::game
