#pragma once
// The game's entry point: the one function the programs call to make the application that runs
// on a stage.

#include <memory>

#include "runtime/host/Application.h"

namespace umbrakor::runtime {
class Stage;
class MovieLoader;
class Mixer;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

/// The game for `stage`, loading its movies through `movies` and playing its sounds through
/// `mixer` (none: in silence). Throws std::runtime_error, with a one-line reason, when the
/// game's content is missing.
[[nodiscard]] std::unique_ptr<runtime::Application> makeApplication(runtime::Stage& stage,
                                                                    runtime::MovieLoader& movies,
                                                                    runtime::Mixer* mixer);
[[nodiscard]] std::unique_ptr<runtime::Application> makeApplication(runtime::Stage& stage,
                                                                    runtime::MovieLoader& movies);

}  // namespace umbrakor::game
