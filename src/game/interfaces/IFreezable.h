#pragma once
// A screen that starts, pauses and resumes.

namespace umbrakor::game {

class IFreezable {
 public:
  virtual ~IFreezable() = default;
  virtual void start() = 0;
  virtual void freeze() = 0;
  virtual void restore() = 0;
};

}  // namespace umbrakor::game
