#pragma once
// The title screen alone: the game's first screen, shown from assets/screens/title.movie (its
// symbol "title"), until the rest of the game is built on it.

#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/host/Application.h"

namespace umbrakor::runtime {
class Stage;
class MovieLoader;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class TitleApplication final : public runtime::Application {
 public:
  static constexpr const char* kMovie = "screens/title.movie";
  static constexpr const char* kSymbol = "title";

  TitleApplication(runtime::Stage& stage, runtime::MovieLoader& movies)
      : stage_(stage), movies_(movies) {}
  void start() override;

 private:
  runtime::Stage& stage_;
  runtime::MovieLoader& movies_;
  std::shared_ptr<runtime::MovieClip> title_;
};

}  // namespace umbrakor::game
