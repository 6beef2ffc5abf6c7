/*
 * Joins a door's id, its state and its icon to the tap chain. The id comes from the clip's name,
 * and `init` later supplies the icon, its frame and the first state. State changes are stored here
 * and passed on to the icon, while hovering plays the runs of the icon's inner clip. A tap goes
 * through the base chain first, and only then is the door refused or a door event sent over the
 * bus.
 */
#include "game/view/buttons/DoorButton.h"

#include "game/events/DoorButtonEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/DialogParams.h"
#include "game/params/DoorParams.h"
#include "game/utils/Logger.h"
#include "game/utils/StringUtils.h"
#include "game/view/buttons/DoorSymbol.h"
#include "game/vobjects/DoorVO.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

DoorButton::DoorButton() { construct(); }

DoorButton::DoorButton(const runtime::ClipInit& init) : CoreTapButton(init) { construct(); }

void DoorButton::construct() {
  // "door_a1" gives the id "A1". With any other name the id stays empty, and a tap then does not
  // open the door unless `setDoorID` has supplied one.
  const std::string& own = DisplayObject::name();
  if (own.rfind("door_", 0) == 0) doorID_ = StringUtils::toUpperAscii(own.substr(5));
  propagateEvents = true;
}

void DoorButton::activateHitArea() {
  // A door is hit on its own drawing and its icon; an editor's area would only narrow that.
  if (auto area = target().child("area"); area && area->parent() == &target()) {
    target().removeChild(*area);
  }
}

bool DoorButton::onButtonOver(runtime::Event* event) {
  // The base goes first: it gives false for a disabled door, whose icon then stays still.
  if (!CoreTapButton::onButtonOver(event)) return false;
  playIconRun("over");
  return true;
}

bool DoorButton::onButtonOut(runtime::Event* event) {
  if (!CoreTapButton::onButtonOut(event)) return false;
  playIconRun("out");
  return true;
}

void DoorButton::playIconRun(const char* label) {
  // An icon, inner clip or label that is absent is simply skipped, so the hover runs are optional
  // in the artwork.
  if (!icon_) return;
  if (auto run = icon_->childAs<runtime::MovieClip>("icon"); run && run->frameOfLabel(label)) {
    run->gotoAndPlay(label);
  }
}

void DoorButton::setDoorStateValue(const Value& state) {
  std::string text;
  // Numbers are cut to whole ones before the comparison: 2 gives the opened text, 1 the locked
  // one.
  if (const auto* number = std::get_if<double>(&state)) {
    text =
        static_cast<int>(*number) == OPENED ? DoorParams::STATE_OPENED : DoorParams::STATE_LOCKED;
  } else {
    text = valueText(state);
  }
  if (doorState_ == text) return;
  doorState_ = text;
  if (icon_) icon_->setDoorState(text);
}

void DoorButton::setDoorState(const std::string& state, bool anim, bool tweenIn) {
  // A repeated state is dropped, unless a fade is asked for, which then runs again on the
  // unchanged state.
  if (doorState_ == state && !tweenIn) return;
  doorState_ = state;
  if (!icon_) return;
  icon_->setDoorState(state, anim);
  if (tweenIn) {
    // Starts invisible and fades to full over 0.5; `dispose` kills the tween if it is still
    // running.
    icon_->setAlpha(0);
    runtime::TweenOptions options;
    options.ease = runtime::Ease::SineOut;
    options.owner = lifeToken();
    runtime::Tween::to(icon_, 0.5, {{runtime::TweenProperty::Alpha, 1}}, std::move(options));
  }
}

void DoorButton::init(const SymbolClass& symbolClass, const DoorVO& vo) {
  setSymbolClass(symbolClass, vo.doorFrame, vo.initState);
}

void DoorButton::setSymbolClass(const SymbolClass& symbolClass, const std::string& frame,
                                const std::string& state) {
  // The icon is made once: a later call, or one with an empty class, changes nothing.
  if (icon_ || !symbolClass) return;
  auto made = symbolClass();
  icon_ = std::dynamic_pointer_cast<DoorSymbol>(made);
  if (!icon_) {
    Logger::log("Drzwi '" + doorID_ + "' bez ikony", Logger::ERROR);
    return;
  }
  // The frame must come before the state, because the icon builds its label from both: "up" and
  // then "locked" shows "up_locked".
  icon_->setFrame(frame);
  setDoorState(state);
  target().addChild(icon_);
  // A door placed turned in the editor stands upright unless it points left.
  if (target().rotation() != 0 && frame != DoorParams::FRAME_LEFT) {
    // The position is read before the turn and scale are reset and written back after, so the door
    // keeps its place.
    const float x = target().x();
    const float y = target().y();
    target().setRotation(0);
    target().setScaleX(1);
    target().setScaleY(1);
    target().setX(x);
    target().setY(y);
  }
}

void DoorButton::openDoor() {
  DoorButtonEvent event(doorID_);
  GameDispatcher::dispatch(event);
}

bool DoorButton::onTap(runtime::Event& event) {
  // Keeps this object valid for the `disposed` test below, even if the click block gave up the
  // door.
  auto hold = shared();
  if (!CoreTapButton::onTap(event)) return false;
  // The click block may have left the screen, which disposed this door.
  if (!autoDoorOpen || disposed()) return true;
  // The tap still counts as taken, but a door with a code handler or without an id does not open
  // by itself.
  if (onTapFunction || doorID_.empty()) return true;
  // The tap ends here even when there is no dialog controller to show the comment.
  if (doorState_ == DoorParams::STATE_LOCKED && model() != nullptr) {
    if (auto* dialogs = model()->dialogController()) {
      dialogs->showComment(std::string(DialogParams::NOTE_PRZEJSCIE_ZABLOKOWANE), true);
    }
    return true;
  }
  openDoor();
  return true;
}

void DoorButton::dispose() {
  // The tween is killed before the icon is let go. With the pointer cleared, later state changes
  // and hover runs find no icon and do nothing to the display.
  if (icon_) {
    runtime::Tween::killTweensOf(*icon_);
    if (auto* parent = icon_->parent()) parent->removeChild(*icon_);
    icon_.reset();
  }
  CoreTapButton::dispose();
}

}  // namespace umbrakor::game
