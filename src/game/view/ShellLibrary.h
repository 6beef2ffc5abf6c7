#pragma once
// The shell's own library: the pause popup, the navigation layer's arrow and options button and
// the screen index's parts, bound to their classes; and the makers through which the shell
// builds the navigation layer, the popup, the intro, the rating prompt and the handlers of
// items, notes and the game's end.

#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {
class MovieLoader;
}

namespace umbrakor::game {

class ShellLibrary {
 public:
  static constexpr const char* MOVIE = "library/shell.movie";

  /// Binds the classes, loads the movie and installs the shell's makers; once per run.
  static void install(runtime::MovieLoader& movies);
  static void registerClasses();
  static void installMakers();
  static void setMovie(runtime::MovieDataPtr movie);
  /// A new instance of a symbol; null without the movie or the symbol.
  static runtime::MovieClipPtr make(const std::string& symbol);
  static void reset();
};

}  // namespace umbrakor::game
