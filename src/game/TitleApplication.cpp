/*
 * Loads the title movie, instantiates its symbol and puts the clip on the stage; a symbol that
 * yields no clip throws before anything is added.
 */
#include "game/TitleApplication.h"

#include <stdexcept>

#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game {

void TitleApplication::start() {
  const auto movie = movies_.load(kMovie);
  title_ = runtime::ClassRegistry::instantiate(movie, kSymbol, kSymbol);
  if (!title_) {
    throw std::runtime_error(std::string(kMovie) + " has no symbol \"" + kSymbol + "\"");
  }
  stage_.addChild(title_);
}

}  // namespace umbrakor::game
