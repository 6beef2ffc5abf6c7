/*
 * Reports a press and its release as two separate callbacks and plays the animation and sound in
 * between. Outside a hold the button listens for the press; during one it listens for the release
 * and the roll-out instead, and onTouchEnd swaps them back. With dispatch off, a press only calls
 * touchBegin and the swap does not happen.
 */
#include "game/view/buttons/ClickAndHold.h"

#include "game/params/InteractiveParams.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

ClickAndHold::ClickAndHold() { construct(); }

ClickAndHold::ClickAndHold(const runtime::ClipInit& init) : CoreButton(init) { construct(); }

void ClickAndHold::construct() { autoplay = false; }

void ClickAndHold::onAddedToStage() {
  CoreButton::onAddedToStage();
  // The base call may dispose the button, which must then get no listeners.
  if (disposed()) return;
  target().setButtonMode(!InteractiveParams::touchEnabled());
  target().addEventListener(InteractiveParams::DOWN, this, &ClickAndHold::handlePress);
}

// Leaving the stage during a hold ends it quietly: the sound stops, but touchEnd is not called.
void ClickAndHold::onRemovedFromStage() {
  CoreButton::onRemovedFromStage();
  isClicked = false;
  stopListeningForRelease();
  target().removeEventListener(InteractiveParams::DOWN, this, &ClickAndHold::handlePress);
  stopAllSounds();
}

void ClickAndHold::handlePress(runtime::Event& event) { onTouchBegin(event); }
void ClickAndHold::handleRelease(runtime::Event& event) { onTouchEnd(event); }

void ClickAndHold::rollOutHandler(runtime::Event& event) {
  if (interactOnRollOut) onTouchEnd(event);
}

bool ClickAndHold::refusedAsBubbled(const runtime::Event& event) {
  return event.eventPhase() == runtime::EventPhase::Bubbling;
}

void ClickAndHold::listenForRelease() {
  // Listening on the stage catches a release outside the button. The stage is remembered because
  // target().stage() may no longer give it when the listener has to be removed.
  if (auto* stage = target().stage(); useStage && stage != nullptr) {
    stage->addEventListener(InteractiveParams::UP, this, &ClickAndHold::handleRelease);
    releaseStage_ = stage->shared();
  } else {
    target().addEventListener(InteractiveParams::UP, this, &ClickAndHold::handleRelease);
  }
  target().addEventListener(InteractiveParams::ROLL_OUT, this, &ClickAndHold::rollOutHandler);
}

void ClickAndHold::stopListeningForRelease() {
  if (auto stage = releaseStage_.lock()) {
    stage->removeEventListener(InteractiveParams::UP, this, &ClickAndHold::handleRelease);
  }
  releaseStage_.reset();
  target().removeEventListener(InteractiveParams::UP, this, &ClickAndHold::handleRelease);
  target().removeEventListener(InteractiveParams::ROLL_OUT, this, &ClickAndHold::rollOutHandler);
}

bool ClickAndHold::onTouchBegin(runtime::Event& event) {
  // Keeps the button alive to the end of the method, even if the callback drops the last outside
  // reference.
  auto hold = shared();
  if (!enabled()) return false;
  if (!dispatch) {
    if (auto callback = touchBegin) callback(*this);
    return true;
  }
  isClicked = true;
  if (!useStage && refusedAsBubbled(event)) return false;
  if (!propagateEvents && !bubbles && event.bubbles()) event.stopPropagation();
  // Without the press listener, a second press cannot start another hold before the first one
  // ends.
  target().removeEventListener(InteractiveParams::DOWN, this, &ClickAndHold::handlePress);
  listenForRelease();
  startTouch();
  if (auto callback = touchBegin) callback(*this);
  return true;
}

bool ClickAndHold::onTouchEnd(runtime::Event& event) {
  auto hold = shared();
  if (!dispatch) return false;
  isClicked = false;
  if (!useStage && refusedAsBubbled(event)) return false;
  if (!propagateEvents && !bubbles && event.bubbles()) event.stopPropagation();
  stopListeningForRelease();
  target().addEventListener(InteractiveParams::DOWN, this, &ClickAndHold::handlePress);
  stopTouch();
  // Called last, with the listeners already swapped back, so a callback that destroys the button
  // does not get its press listener added again afterwards.
  if (auto callback = touchEnd) callback(*this);
  return true;
}

void ClickAndHold::startTouch() {
  if (autoAnimate) goToLabel(defaultFrame(), true);
  playSound(0);
}

void ClickAndHold::stopTouch() {
  if (autoAnimate) target().gotoAndStop(1);
  stopAllSounds();
}

void ClickAndHold::setEnabled(bool value) {
  if (value == enabled()) return;
  // The press listener stays: a press on a disabled button is refused where it arrives.
  setEnabledFlag(value);
  target().setButtonMode(value);
}

void ClickAndHold::repeat() {
  // A held animation loops without its first frame.
  if (autoAnimate) target().gotoAndPlay((defaultFrame() ? defaultFrame()->frame : 1) + 1);
}

// The callbacks go first so nothing is reported during the teardown, and the base class finishes
// after this class has removed its own listeners.
void ClickAndHold::destroy(bool autoDispose) {
  isClicked = false;
  touchBegin = nullptr;
  touchEnd = nullptr;
  setEnabledFlag(false);
  target().setButtonMode(false);
  stopListeningForRelease();
  target().removeEventListener(InteractiveParams::DOWN, this, &ClickAndHold::handlePress);
  CoreButton::destroy(autoDispose);
}

}  // namespace umbrakor::game
