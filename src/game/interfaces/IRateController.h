/*
 * Declares the life cycle of a rating prompt, from init() to dispose(), so that callers need no
 * knowledge of the store behind it.
 */
#pragma once
// The rating prompt of the platform's store.

#include <string>

#include "game/interfaces/DisplayTypes.h"

namespace umbrakor::game {

class IRateController {
 public:
  virtual ~IRateController() = default;
  // The dispatcher is a plain pointer and null by default, so an implementation has to cope
  // without one.
  virtual bool init(bool full = true, runtime::EventDispatcher* gameEventDispatcher = nullptr,
                    const std::string& androidStore = "") = 0;
  virtual void start() = 0;
  virtual void rate() = 0;
  virtual void dispose() = 0;
  virtual void updateLanguage() = 0;
};

}  // namespace umbrakor::game
