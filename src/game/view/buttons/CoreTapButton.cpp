/*
 * Turns one pointer event, tap or press, into the button's action. `onTap` filters the event,
 * announces it, checks the required item through `executeForStock` and hands over to `parseClick`,
 * each step able to end the chain before the next. The bool result lets subclasses add their own
 * steps before or after this chain.
 */
#include "game/view/buttons/CoreTapButton.h"

#include "game/events/GameButtonEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/events/StockElementEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IAccController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/DialogParams.h"
#include "game/params/InteractiveParams.h"

namespace umbrakor::game {

CoreTapButton::CoreTapButton() = default;

CoreTapButton::CoreTapButton(const runtime::ClipInit& init) : CoreButton(init) {}

// Adding and removing listeners both ask here for the event type, so the answer must not change
// while a listener is on.
const std::string& CoreTapButton::tapType() const {
  return interactOnClick_ ? InteractiveParams::TAP : InteractiveParams::DOWN;
}

void CoreTapButton::addEvents(runtime::MovieClip* clip) {
  if (clip == nullptr) clip = &target();
  CoreButton::addEvents(clip);
  clip->addEventListener(tapType(), this, &CoreTapButton::handleTap);
}

void CoreTapButton::removeEvents(runtime::MovieClip* clip) {
  if (clip == nullptr) clip = &target();
  CoreButton::removeEvents(clip);
  clip->removeEventListener(tapType(), this, &CoreTapButton::handleTap);
}

void CoreTapButton::setInteractOnClick(bool value) {
  if (value == interactOnClick_) return;
  // The listener comes off before the flag flips, since `removeEvents` looks up the type from the
  // flag. Going from true to false removes TAP and then adds DOWN; flipping first would leave the
  // TAP listener in place.
  removeEvents(&target());
  interactOnClick_ = value;
  if (enabled()) addEvents(&target());
}

void CoreTapButton::handleTap(runtime::Event& event) { onTap(event); }

bool CoreTapButton::onTap(runtime::Event& event) {
  // Keeps the button alive to the end of the call, as listeners and the click block may drop other
  // references to it.
  auto hold = shared();
  if (model() != nullptr && model()->accelerometer() != nullptr &&
      model()->accelerometer()->stageMoved()) {
    return false;
  }
  // Comes before the enabled test, so a disabled button also keeps the tap from the containers
  // above.
  if (!propagateEvents && !bubbles && event.bubbles()) event.stopPropagation();
  if (!enabled()) return false;
  if (dispatch) {
    GameButtonEvent announce(this);
    dispatchEvent(announce);
  }
  // -1 means that no item is required. A failed check skips the click block and the handler, but
  // the announcement has gone out by then.
  if (defaultStock() != -1 && !executeForStock(defaultStock())) return false;
  parseClick();
  return true;
}

bool CoreTapButton::executeForStock(int stockID, const std::string& commentBrak,
                                    const std::string& commentInny) {
  if (model() == nullptr || model()->states() == nullptr) return true;
  const int selected = model()->states()->stockSelectedID();
  if (selected == stockID) {
    // The shell lowers the count and updates the bag before this send returns.
    StockElementEvent used(StockElementEvent::ELEMENT_USED, stockID);
    GameDispatcher::dispatch(used);
    return true;
  }
  // The name is picked in order: the argument, the clip entry's comment, the general note. With
  // nothing selected (-1) and neither of the first two set, NOTE_BRAKUJE is shown as a global
  // comment; with another item selected it is NOTE_NIE_PASUJE.
  const bool nothing = selected == -1;
  const std::string& given = nothing ? commentBrak : commentInny;
  const auto& entry = nothing ? stockCommentBrak() : stockCommentInny();
  std::string name = given;
  bool global = false;
  if (name.empty() && entry && !entry->empty()) name = *entry;
  if (name.empty()) {
    name = nothing ? DialogParams::NOTE_BRAKUJE : DialogParams::NOTE_NIE_PASUJE;
    global = true;
  }
  if (auto* dialogs = model()->dialogController()) dialogs->showComment(name, global);
  return false;
}

void CoreTapButton::parseClick() {
  auto hold = shared();
  if (!parseActions("click")) return;
  // The handler is called through a copy, because it may dispose the button, and `dispose` clears
  // `onTapFunction` while the handler is still running.
  if (auto handler = onTapFunction) handler(*this);
}

void CoreTapButton::dispose() {
  CoreButton::dispose();
  removeEvents(&target());
  stopAllSounds();
  onTapFunction = nullptr;
  destroy(false);
}

}  // namespace umbrakor::game
