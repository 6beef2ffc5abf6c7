#pragma once
// The interface library: the symbols drawn for the interface kit (bag, notepad, text panels,
// door icon, player figure, slider) in one movie, and the classes that give them behaviour. The
// shell installs it once at start-up; panels and controllers then make their clips from it by
// symbol name. Its texts name the fonts "CommentFont", "CommentFontRU" and "BookFont", which
// assets/fonts/aliases.txt maps onto the shipped families.

#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {
class MovieLoader;
}

namespace umbrakor::game {

class InterfaceLibrary {
 public:
  /// The movie of the interface symbols, counted from the assets folder.
  static constexpr const char* MOVIE = "library/interface.movie";
  static constexpr const char* FONT_COMMENT = "CommentFont";
  static constexpr const char* FONT_COMMENT_RU = "CommentFontRU";
  static constexpr const char* FONT_BOOK = "BookFont";

  /// Binds the classes and loads the movie (throws LoadError when it is faulty).
  static void install(runtime::MovieLoader& movies);
  /// Binds the classes of the interface symbols; call once per runtime scope.
  static void registerClasses();
  /// Keeps the loaded movie and points `GameParams.textClipClass` at its `GameTextClip`.
  static void setMovie(runtime::MovieDataPtr movie);
  [[nodiscard]] static const runtime::MovieDataPtr& movie();
  /// A new instance of a symbol; null without the movie or the symbol.
  static runtime::MovieClipPtr make(const std::string& symbol);
  template <class T>
  static std::shared_ptr<T> make(const std::string& symbol) {
    return std::dynamic_pointer_cast<T>(make(symbol));
  }

  static void reset();
};

}  // namespace umbrakor::game
