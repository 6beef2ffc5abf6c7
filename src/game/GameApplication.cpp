#include "game/GameApplication.h"

#include <stdexcept>
#include <system_error>

#include "game/TitleApplication.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game {

std::unique_ptr<runtime::Application> makeApplication(runtime::Stage& stage,
                                                      runtime::MovieLoader& movies) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(movies.paths().root() / TitleApplication::kMovie, error)) {
    throw std::runtime_error(std::string("the game's content is missing (no assets/") +
                             TitleApplication::kMovie + ")");
  }
  return std::make_unique<TitleApplication>(stage, movies);
}

}  // namespace umbrakor::game
