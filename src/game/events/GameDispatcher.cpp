/*
 * Keeps the one bus in a function-local static, made on first use, and a flag beside it that makes
 * a second construction throw SingletonError.
 */
#include "game/events/GameDispatcher.h"

#include "game/utils/SingletonError.h"

namespace umbrakor::game {

namespace {

std::shared_ptr<GameDispatcher>& slot() {
  static std::shared_ptr<GameDispatcher> instance;
  return instance;
}

bool& constructed() {
  static bool made = false;
  return made;
}

}  // namespace

GameDispatcher::GameDispatcher() {
  if (constructed()) throw SingletonError("GameDispatcher");
  constructed() = true;
}

GameDispatcher::~GameDispatcher() = default;

GameDispatcher& GameDispatcher::getInstance() {
  if (!slot()) slot() = std::make_shared<GameDispatcher>();
  return *slot();
}

void GameDispatcher::dispatch(runtime::Event& event) { getInstance().dispatchEvent(event); }

void GameDispatcher::destroyForTests() {
  // The slot is emptied before the bus is released; the flag falls last, so the next getInstance()
  // can construct a bus again.
  auto old = std::move(slot());
  old.reset();
  constructed() = false;
}

}  // namespace umbrakor::game
