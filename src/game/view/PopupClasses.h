#pragma once
// Binds the pause popup and its five button symbols to their classes, and names the movie
// that holds them.

namespace umbrakor::game {

class PopupClasses {
 public:
  /// The popup's movie, counted from the assets folder.
  static constexpr const char* MOVIE = "library/shell.movie";
  /// Call once per runtime scope.
  static void registerAll();
};

}  // namespace umbrakor::game
