#pragma once
// Class name -> factory, so that a symbol whose `class` is registered becomes an instance of
// that game class, and so do the symbols nested in it. A game class derives from MovieClip and
// is constructed from a ClipInit (its symbol, movie and instance name).
//
// The table belongs to the current RuntimeScope, so a new scope starts with an empty one.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime {

using ClipFactory = std::function<std::shared_ptr<MovieClip>(const ClipInit&)>;

class ClassRegistry {
 public:
  static void add(const std::string& className, ClipFactory factory);
  template <class T>
  static void add(const std::string& className) {
    add(className, [](const ClipInit& init) { return std::make_shared<T>(init); });
  }
  [[nodiscard]] static bool has(const std::string& className);

  /// Makes an instance of the symbol (of its class when registered, else a plain clip) and runs
  /// its first frame's script unless a jump in the constructor ran it already.
  static std::shared_ptr<MovieClip> instantiate(const ClipInit& init);
  /// The same by symbol name in a movie; null (and a warning) when the movie has no such symbol.
  static std::shared_ptr<MovieClip> instantiate(const MovieDataPtr& movie,
                                                const std::string& symbol,
                                                const std::string& instanceName = {});
};

}  // namespace umbrakor::runtime
