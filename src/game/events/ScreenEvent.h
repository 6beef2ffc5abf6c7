/*
 * Hands listeners the screen record together with the news about it, sharing ownership, so the
 * record lives at least as long as the event. The constructor does not check `_vo` for null.
 */
#pragma once
// An event about one screen record.

#include <memory>
#include <string>

#include "game/interfaces/IScreenVO.h"
#include "runtime/display/events/Event.h"

namespace umbrakor::game {

class ScreenEvent : public runtime::Event {
 public:
  static constexpr const char* PARAMS_UPDATED = "SE.PARAMS_UPDATED";
  static constexpr const char* STATE_CHANGED = "SE.STATE_CHANGED";
  static constexpr const char* INIT_COMPLETED = "SE.INIT_COMPLETED";

  ScreenEvent(std::string type, std::shared_ptr<IScreenVO> _vo)
      : Event(std::move(type)), vo(std::move(_vo)) {}

  std::shared_ptr<IScreenVO> vo;
};

}  // namespace umbrakor::game
