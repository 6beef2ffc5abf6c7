#pragma once
// The special values of stored conditions.

namespace umbrakor::game {

struct ConditionType {
  static constexpr const char* MORAL_WRONG = "0";
  static constexpr const char* MORAL_GOOD = "1";
  static constexpr const char* COND_NULL = nullptr;
  static constexpr const char* COND_FINISHED = "finished";
  static constexpr const char* COND_TRUE = "true";
};

}  // namespace umbrakor::game
