#pragma once
// Reads `.movie` files (docs/movie-format.md) into MovieData.
//
// Includes count from the assets folder and are read first; their symbols join the movie's.
// Every fault is a LoadError with the file, the line and the reason: malformed XML, an unknown
// element or attribute value, a bad number, a missing include, an include cycle, a path outside
// the assets folder, a symbol placed inside itself (directly or through others). A movie read
// once is kept, so screens that include the same shared file parse it once.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/loading/AssetPaths.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {

class MovieLoader {
 public:
  explicit MovieLoader(AssetPaths paths);

  /// Loads a movie by its path from the assets folder. Throws LoadError.
  [[nodiscard]] MovieDataPtr load(std::string_view relative);
  /// Parses movie text as if it were the file `relative` (includes are still read from disk).
  [[nodiscard]] MovieDataPtr parse(std::string_view text, std::string_view relative);

  /// Forgets the movies read so far.
  void clear() { cache_.clear(); }

  [[nodiscard]] const AssetPaths& paths() const { return paths_; }

 private:
  class Reader;
  [[nodiscard]] MovieDataPtr loadIncluded(const std::string& relative,
                                          std::vector<std::string>& stack);

  AssetPaths paths_;
  std::map<std::string, MovieDataPtr, std::less<>> cache_;
};

}  // namespace umbrakor::runtime
