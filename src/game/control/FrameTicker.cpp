/*
 * Calls frameUpdate on the registered listeners at ENTER_FRAME, going from the back of listeners_
 * to the front. setStage has to come before the first addListener, since only addListener hooks
 * the stage; removing the last listener unhooks it. onEnterFrame and removeListener share
 * running_, which a removal clears to end the pass.
 */
#include "game/control/FrameTicker.h"

#include <algorithm>
#include <memory>

#include "game/utils/SingletonError.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {

std::unique_ptr<FrameTicker>& slot() {
  static std::unique_ptr<FrameTicker> instance;
  return instance;
}

bool& constructed() {
  static bool made = false;
  return made;
}

}  // namespace

FrameTicker::FrameTicker() {
  if (constructed()) throw SingletonError("FrameTicker");
  constructed() = true;
}

FrameTicker::~FrameTicker() = default;

FrameTicker& FrameTicker::getInstance() {
  if (!slot()) slot() = std::make_unique<FrameTicker>();
  return *slot();
}

void FrameTicker::destroyForTests() {
  slot().reset();
  constructed() = false;
}

void FrameTicker::setStage(runtime::Stage* stage) {
  if (stage_ == nullptr) stage_ = stage;
}

void FrameTicker::addListener(IFrameUpdatable* listener) {
  const auto same = [&](const Entry& e) { return e.listener == listener; };
  if (listener == nullptr || std::any_of(listeners_.begin(), listeners_.end(), same)) return;
  runtime::LifeToken owner;
  if (const auto* life = dynamic_cast<const runtime::LifetimeOwner*>(listener)) {
    owner = life->lifeToken();
  }
  listeners_.push_back({listener, owner});
  if (!hooked_ && stage_ != nullptr) {
    stage_->addEventListener(runtime::Event::ENTER_FRAME, this, &FrameTicker::onEnterFrame);
    hooked_ = true;
  }
}

void FrameTicker::removeListener(IFrameUpdatable* listener) {
  const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Entry& e) { return e.listener == listener; });
  if (it != listeners_.end()) {
    // Erasing can shift later entries down, so the index held by onEnterFrame may no longer fit.
    // With A, B and C registered, C runs first; if it removes itself, B and A wait for the next
    // frame.
    running_ = false;
    listeners_.erase(it);
  }
  if (listeners_.empty() && hooked_) unhook();
}

void FrameTicker::unhook() {
  if (stage_ != nullptr) {
    stage_->removeEventListener(runtime::Event::ENTER_FRAME, this, &FrameTicker::onEnterFrame);
  }
  hooked_ = false;
}

void FrameTicker::onEnterFrame(runtime::Event& event) {
  event.stopImmediatePropagation();
  running_ = true;
  for (auto i = static_cast<int>(listeners_.size()) - 1; i >= 0 && running_; --i) {
    // Copied, because frameUpdate may add or remove listeners and so move or erase the element in
    // the vector.
    const Entry entry = listeners_[static_cast<std::size_t>(i)];
    if (!runtime::alive(entry.owner)) {
      // removeListener only compares the pointer, so the dead listener is not touched; this
      // removal ends the pass too.
      removeListener(entry.listener);  // a lapsed listener leaves like a removed one
      continue;
    }
    runtime::guarded([&] { entry.listener->frameUpdate(); });
    if (i > static_cast<int>(listeners_.size())) break;
  }
  running_ = false;
}

}  // namespace umbrakor::game
