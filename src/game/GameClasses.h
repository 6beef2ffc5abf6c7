#pragma once
// The one visible list of the game's classes: every folder that gives movies' symbols a class,
// or installs a part of the shell, registers here. Runs once the runtime's scope stands.

namespace umbrakor::game {

void registerGameClasses();

}  // namespace umbrakor::game
