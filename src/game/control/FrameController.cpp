/*
 * Holds calls in a queue until the stage next sends FRAME_CONSTRUCTED, then runs them in the order
 * they came. The stage is listened to only while calls wait: enqueue hooks it and
 * onFrameConstructed unhooks it again. Calls queued before init has given a stage stay in the
 * queue, and init then hooks the stage for them.
 */
#include "game/control/FrameController.h"

#include <memory>

#include "game/utils/SingletonError.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {

std::unique_ptr<FrameController>& slot() {
  static std::unique_ptr<FrameController> instance;
  return instance;
}

bool& constructed() {
  static bool made = false;
  return made;
}

}  // namespace

FrameController::FrameController() {
  if (constructed()) throw SingletonError("FrameController");
  constructed() = true;
}

FrameController::~FrameController() = default;

FrameController& FrameController::getInstance() {
  if (!slot()) slot() = std::make_unique<FrameController>();
  return *slot();
}

void FrameController::destroyForTests() {
  slot().reset();
  constructed() = false;
}

void FrameController::init(runtime::Stage* stage) {
  if (hooked_ && stage_ != nullptr && stage_ != stage) {
    stage_->removeEventListener(runtime::Event::FRAME_CONSTRUCTED, this,
                                &FrameController::onFrameConstructed);
    hooked_ = false;
  }
  stage_ = stage;
  // The empty call adds nothing to the queue; it only hooks the new stage for the calls already
  // waiting.
  if (!queue_.empty() && !hooked_ && stage_ != nullptr) enqueue({}, nullptr);
}

void FrameController::enqueue(runtime::LifeToken owner, std::function<void()> call) {
  if (call) queue_.push_back({std::move(owner), std::move(call)});
  if (!hooked_ && stage_ != nullptr) {
    stage_->addEventListener(runtime::Event::FRAME_CONSTRUCTED, this,
                             &FrameController::onFrameConstructed);
    hooked_ = true;
  }
}

void FrameController::onFrameConstructed(runtime::Event& event) {
  event.stopImmediatePropagation();
  // Unhooked before the calls run, so that a call which queues another finds hooked_ false and
  // hooks the stage for the next frame.
  stage_->removeEventListener(runtime::Event::FRAME_CONSTRUCTED, this,
                              &FrameController::onFrameConstructed);
  hooked_ = false;
  // Only the calls queued before this frame run now; later ones wait for the next.
  for (auto count = queue_.size(); count > 0 && !queue_.empty(); --count) {
    // Moved out and popped first, as the call may itself add to queue_.
    Call call = std::move(queue_.front());
    queue_.pop_front();
    if (runtime::alive(call.owner)) runtime::guarded(call.function);
  }
}

}  // namespace umbrakor::game
