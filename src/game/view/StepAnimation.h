#pragma once
// A plain animated clip whose timeline reports where its animation starts and ends, through the
// hooks "start" and "finished" of its frame scripts.

#include <functional>

#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class StepAnimation : public runtime::MovieClip, public IDisposable {
 public:
  StepAnimation();
  explicit StepAnimation(const runtime::ClipInit& init);

  std::function<void()> onStart;
  std::function<void()> onFinish;

  void dispose() override;

 protected:
  void start();
  void finished();

 private:
  void addHooks();
};

}  // namespace umbrakor::game
