/*
 * Ties a clip to the pointer, the hit region, the cursor and the sound bus. Coming on stage arms
 * the hit region, mutes the plain children and, while enabled, adds the over and out listeners;
 * leaving the stage or being disabled takes them off again. The listeners go through virtual
 * reactions whose bool tells a subclass whether to add its own effect. Frame moves and `stop` arm
 * the hit region anew, and sounds travel as events whose answer picks the segment to play.
 */
#include "game/view/buttons/CoreButton.h"

#include <algorithm>

#include "game/control/CursorController.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameSoundEvent.h"
#include "game/params/InteractiveParams.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/utils/NumberText.h"

namespace umbrakor::game {

CoreButton::CoreButton() { construct(); }

CoreButton::CoreButton(const runtime::ClipInit& init) : MultiFPSClip(init) { construct(); }

// Both constructors end here. The propagation default is copied once, so a later change of the
// static value reaches only buttons made after it.
void CoreButton::construct() {
  target().stop();
  target().setButtonMode(true);
  autoplay = false;
  propagateEvents = propagateEventsDefault;
}

// The listeners stay on when this is switched off: a tap is still handled by the tap button, only
// without its announcement.
void CoreButton::setActive(bool value) {
  dispatch = value;
  if (!value && playing) stopPlaying();
}

// ---- listeners
// -------------------------------------------------------------------------------------

void CoreButton::addEvents(runtime::MovieClip* clip) {
  if (clip == nullptr) clip = &target();
  if (DeviceDetectUtils::isDesktop || model() == nullptr) {
    clip->addEventListener(InteractiveParams::OVER, this, &CoreButton::handleOver);
    clip->addEventListener(InteractiveParams::OUT, this, &CoreButton::handleOut);
  }
}

void CoreButton::removeEvents(runtime::MovieClip* clip) {
  if (clip == nullptr) clip = &target();
  if (DeviceDetectUtils::isDesktop) {
    clip->removeEventListener(InteractiveParams::OVER, this, &CoreButton::handleOver);
    clip->removeEventListener(InteractiveParams::OUT, this, &CoreButton::handleOut);
  }
}

void CoreButton::handleOver(runtime::Event& event) { onButtonOver(&event); }
void CoreButton::handleOut(runtime::Event& event) { onButtonOut(&event); }

bool CoreButton::onButtonOver(runtime::Event* /*event*/) {
  if (!enabled()) return false;
  isOver_ = true;
  CursorController::setCursor(InteractiveParams::CURSOR_OVER);
  return true;
}

// The event may be null, because `setEnabled` calls this reaction without one; an override must
// not rely on it.
bool CoreButton::onButtonOut(runtime::Event* /*event*/) {
  if (!enabled()) return false;
  isOver_ = false;
  CursorController::setCursor(InteractiveParams::CURSOR_UP);
  return true;
}

void CoreButton::onAddedToStage() {
  MultiFPSClip::onAddedToStage();
  // The base call can end with the button disposed; arming it after that would put listeners back
  // on a dead button.
  if (disposed()) return;
  activateHitArea();
  setChildrenMouseAvaibility();
  if (enabled()) addEvents(&target());
}

void CoreButton::onRemovedFromStage() {
  MultiFPSClip::onRemovedFromStage();
  if (enabled()) removeEvents(&target());
}

void CoreButton::setEnabled(bool value) {
  // Without this early return a repeated call with true would run `addEvents` again on a button
  // that is already listening.
  if (value == enabled()) return;
  // The out reaction runs while the button still counts as enabled, so the cursor returns.
  if (isOver_) onButtonOut(nullptr);
  MultiFPSClip::setEnabled(value);
  if (!touch) target().setButtonMode(value);
  if (value) {
    addEvents(&target());
  } else {
    removeEvents(&target());
  }
}

// ---- frames and the hit region ------------------------------------------------------------------

void CoreButton::moveToFrame(const std::string& frame, bool animate) {
  // "12" goes to the number overload as frame 12, while "left" or "-1" is taken as a label. The
  // empty test is needed because `all_of` is true for an empty range.
  const bool digits = !frame.empty() && std::all_of(frame.begin(), frame.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  if (digits) {
    moveToFrame(NumberText::intOf(frame), animate);
    return;
  }
  if (animate) {
    target().gotoAndPlay(frame);
  } else {
    target().gotoAndStop(frame);
  }
  activateHitArea();
}

void CoreButton::moveToFrame(int frame, bool animate) {
  if (animate) {
    target().gotoAndPlay(frame);
  } else {
    target().gotoAndStop(frame);
  }
  activateHitArea();
}

void CoreButton::stop() {
  MultiFPSClip::stop();
  activateHitArea();
}

// Can be called repeatedly, and does nothing when the current frame has no `area` child. The area
// gives up the pointer itself, so that the button and not its region is the target of the event.
void CoreButton::activateHitArea() {
  auto area = target().child("area");
  if (!area) return;
  if (auto* interactive = dynamic_cast<runtime::InteractiveObject*>(area.get())) {
    interactive->setMouseEnabled(false);
  }
  target().setHitArea(area);
  area->setVisible(false);
  if (disableChildren) target().setMouseChildren(false);
}

// Looks at direct children only. Nested buttons keep the pointer so they can react for themselves,
// and children that are not interactive have nothing to switch.
void CoreButton::setChildrenMouseAvaibility() {
  for (const auto& child : target().children()) {
    auto* interactive = dynamic_cast<runtime::InteractiveObject*>(child.get());
    if (interactive == nullptr || dynamic_cast<CoreButton*>(child.get()) != nullptr) continue;
    interactive->setMouseEnabled(false);
  }
}

// ---- sounds
// ------------------------------------------------------------------------------------------

void CoreButton::setSoundName(const std::string& name) {
  if (std::find(sounds.begin(), sounds.end(), name) == sounds.end()) sounds.push_back(name);
}

// Only the letters A to Z are lowered, so "Menu" becomes "menu". A name already in the list keeps
// its index, so this call does not make it the main sound.
void CoreButton::sound(const std::string& group, const std::string& name) {
  std::string lower = group;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  soundGroup_ = lower.empty() ? "default" : lower;
  setSoundName(name);
}

// Silent off stage, and a bad index or an empty name is ignored, so a button without sounds may
// still call this. The answer is read from the event right after the dispatch, which is why
// callers play the sound before the segment.
void CoreButton::playSound(std::size_t index) {
  if (target().stage() == nullptr || index >= sounds.size() || sounds[index].empty()) return;
  GameSoundEvent event(GameSoundEvent::PLAY_SOUND, sounds[index], soundGroup_, true);
  GameDispatcher::dispatch(event);
  // A sound controller that took the request says so; its variant segment plays next.
  frameID = event.receivedSoundID;
}

// Needs no stage, unlike `playSound`, so a sound can still be ended once the button has left the
// display.
void CoreButton::stopSound(std::size_t index) {
  if (index >= sounds.size() || sounds[index].empty()) return;
  GameSoundEvent event(GameSoundEvent::STOP_SOUND, sounds[index], soundGroup_, true);
  GameDispatcher::dispatch(event);
}

void CoreButton::stopAllSounds() {
  for (std::size_t index = 0; index < sounds.size(); ++index) stopSound(index);
}

void CoreButton::dispose() {
  MultiFPSClip::dispose();
  // The cursor is put back directly and not through `onButtonOut`, which gives up on a disabled
  // button and would also run the subclass effects during disposal.
  if (isOver_) {
    isOver_ = false;
    CursorController::setCursor(InteractiveParams::CURSOR_UP);
  }
}

}  // namespace umbrakor::game
