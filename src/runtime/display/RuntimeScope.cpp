#include "runtime/display/RuntimeScope.h"

#include "runtime/display/ScopeState.h"
#include "runtime/display/TextBridge.h"

namespace umbrakor::runtime {

namespace {
RuntimeScope* currentScope = nullptr;
}  // namespace

ScopeState* scopeState() { return currentScope != nullptr ? &currentScope->state() : nullptr; }

RuntimeScope::RuntimeScope() : state_(std::make_unique<ScopeState>()), previous_(currentScope) {
  currentScope = this;
}

RuntimeScope::~RuntimeScope() {
  // Objects released here may still reach the scope from their destructors, so the tables are
  // emptied while the scope is current, then the scope steps down.
  auto release = std::move(state_->releaseAtFrameEnd);
  release.clear();
  auto tweens = std::move(state_->tweens);
  tweens.clear();
  auto timers = std::move(state_->timers);
  timers.clear();
  auto later = std::move(state_->later);
  later.clear();
  state_->classes.clear();
  state_->timelines.clear();
  currentScope = previous_;
}

std::shared_ptr<TextRenderer> currentTextRenderer() {
  auto* s = scopeState();
  return s != nullptr ? s->text : nullptr;
}

RuntimeScope* RuntimeScope::current() { return currentScope; }

void RuntimeScope::setImageSource(ImageSource source) { state_->images = std::move(source); }

void RuntimeScope::setTextRenderer(std::shared_ptr<TextRenderer> renderer) {
  state_->text = std::move(renderer);
}

}  // namespace umbrakor::runtime
