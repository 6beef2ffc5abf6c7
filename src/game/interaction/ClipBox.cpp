/*
 * Runs an interactive clip from its XML entry and its saved state. On arrival on the stage the
 * clip asks the clip controller for its configuration; config() then fetches the saved record, and
 * setState() applies first the record and then the entry's rules. Later, parseActions() picks a
 * block of the entry and runs its actions, which mostly become events on the bus or calls to the
 * model's controllers. Those calls can dispose the clip before they return, so the methods hold a
 * shared pointer to it and look at its state again. Visual work goes through target(), which is a
 * wrapped clip or the clip itself.
 */
#include "game/interaction/ClipBox.h"

#include <utility>

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/ClipEvent.h"
#include "game/interaction/IClipController.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenVO.h"
#include "game/interfaces/ISoundController.h"
#include "game/params/DialogParams.h"
#include "game/params/GameParams.h"
#include "game/params/ScreenType.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {

/// The element children of a node, in document order.
XmlList childElements(const pugi::xml_node& xml) {
  XmlList list;
  for (const auto child : xml.children()) {
    if (child.type() == pugi::node_element) list.push_back(child);
  }
  return list;
}

// Decides between frame number and label in goToFrame(): "12" is a number, while "", "-1" and "3a"
// are not.
bool isDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A free function that needs no clip, so a callback can still call it after the clip is gone.
void sendHideZoom(int newScreenID, const std::string& newDoorID) {
  ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN, -1, newScreenID, newDoorID);
  GameDispatcher::dispatch(event);
}

}  // namespace

ClipBox::ClipBox() { listenForArrival(); }

ClipBox::ClipBox(const runtime::ClipInit& init) : MovieClip(init) { listenForArrival(); }

ClipBox::~ClipBox() = default;

// ---- arrival and removal ------------------------------------------------------------------------

void ClipBox::listenForArrival() {
  arrivalListened_ = true;
  addEventListener(runtime::Event::ADDED_TO_STAGE, this, &ClipBox::handleAdded);
}

// Acts only when the clip itself arrived; an event aimed at another object is ignored.
void ClipBox::handleAdded(runtime::Event& event) {
  if (event.target() == this) onAddedToStage();
}

void ClipBox::handleRemoved(runtime::Event& event) {
  if (event.target() == this) onRemovedFromStage();
}

void ClipBox::onAddedToStage() {
  if (disposed_) return;
  // The clip listens either for its arrival or for its removal: each handler takes its own
  // listener off and sets the other.
  removeEventListener(runtime::Event::ADDED_TO_STAGE, this, &ClipBox::handleAdded);
  arrivalListened_ = false;
  addEventListener(runtime::Event::REMOVED_FROM_STAGE, this, &ClipBox::handleRemoved);
  IModel* global = GameParams::model;
  if (!needsMinimumConfig_ || global == nullptr || global->clipController() == nullptr) return;
  const std::string& own = DisplayObject::name();
  // A name that starts with "instance" counts as no name: "instance12" is unnamed, "lamp" is
  // named. An unnamed clip goes on only if it does not need the full configuration.
  const bool named = !own.empty() && own.rfind("instance", 0) != 0;
  if (!named && needsFullConfig_) return;
  auto self = std::dynamic_pointer_cast<IClipBox>(shared());
  if (self) global->clipController()->setConfigForClip(self, needsFullConfig_);
}

void ClipBox::onRemovedFromStage() {
  removeEventListener(runtime::Event::REMOVED_FROM_STAGE, this, &ClipBox::handleRemoved);
  // Listening again lets a clip that comes back to the stage be configured anew; a disposed one
  // stays deaf.
  if (!disposed_) listenForArrival();
}

void ClipBox::simulateAddedToStage() { onAddedToStage(); }

// ---- one-shot callbacks, params, target
// ----------------------------------------------------------

void ClipBox::screenStarted() {
  // The member is emptied before the call, so the callback runs once and may itself set a new one
  // without losing it.
  auto callback = std::exchange(onStart_, nullptr);
  if (callback) callback();
}

void ClipBox::screenReady() {
  auto callback = std::exchange(onReady_, nullptr);
  if (callback) callback();
}

// Made on first use. dispose() destroys the record, so do not keep the reference beyond that.
Record& ClipBox::params() {
  if (!params_) params_.emplace();
  return *params_;
}

// The wrapped clip if setTarget() gave one, else this clip. Position, visibility, frames and
// fading all act on it.
runtime::MovieClip& ClipBox::target() {
  if (target_) return *target_;
  return *this;
}
const runtime::MovieClip& ClipBox::target() const {
  if (target_) return *target_;
  return *this;
}

// Lets go of the old target, with its events, before taking the new one. Null or the clip itself
// leaves no wrapped clip, so target() falls back to this clip. The new target's name is taken
// over, because the state lookup and the log messages use this clip's name.
void ClipBox::setTarget(const std::shared_ptr<runtime::MovieClip>& clip) {
  if (target_) {
    removeEvents(target_.get());
    target_.reset();
  }
  if (clip && clip.get() != this) {
    target_ = clip;
    setName(clip->name());
  }
}

void ClipBox::setPosition(Point point) {
  target().setX(static_cast<float>(point.x));
  target().setY(static_cast<float>(point.y));
}

void ClipBox::s(const std::string& soundName, const std::string& group) {
  if (soundName.empty() || model_ == nullptr) return;
  if (auto* sounds = model_->soundController()) sounds->playSound(soundName, group);
}

void ClipBox::remove(bool dispose) {
  // The parent may own the last reference; without this hold, removeChild() could destroy the clip
  // before dispose() runs.
  auto hold = shared();
  if (auto* parent = target().parent()) parent->removeChild(target());
  if (dispose) this->dispose();
}

// ---- state --------------------------------------------------------------------------------------

const ClipStateVO& ClipBox::clipState() const {
  // Shared stand-by record, so callers get a valid reference even when the clip has no state.
  static const ClipStateVO none;
  return clipState_ ? *clipState_ : none;
}

// With a model, the record goes straight to the state controller under the current screen, and
// nothing is saved if either is absent. Only a clip without a model asks over the bus.
void ClipBox::saveState() {
  if (!clipState_) return;
  if (model_ != nullptr) {
    const auto screen = model_->currentScreenVO();
    if (screen && model_->states() != nullptr)
      model_->states()->pushClipState(&*clipState_, *screen);
    return;
  }
  ClipEvent event(this, ClipEvent::SAVE_STATE);
  GameDispatcher::dispatch(event);
}

void ClipBox::config(const pugi::xml_node& xml) {
  // Stored before setState(), which applies the entry's rules only when this node is set. The node
  // is a handle and does not own the XML, so the document must outlive its use here.
  configXML_ = xml;
  if (!useStates_ || model_ == nullptr || model_->states() == nullptr) return;
  const auto screen = model_->currentScreenVO();
  if (!screen) return;
  setState(model_->states()->getClipState(DisplayObject::name(), *screen, false));
}

// Returns true only if the clip is still alive and its target visible after both record and rules.
// A record with `visible` false thus gives false, although applyRecord() itself succeeded, unless
// visibility is ignored and the target was showing.
bool ClipBox::setState(const ClipStateVO& vo) {
  auto hold = shared();
  clipState_ = vo;
  bool result = false;
  applyRecord(vo, result);
  // A record marked as disposed has just ended the clip, so no rule may touch it any more.
  if (disposed_) return false;
  if (configXML_) applyEntryRules();
  if (!target().visible()) result = false;
  return result;
}

void ClipBox::applyRecord(const ClipStateVO& vo, bool& result) {
  if (!ignoreVisibilityState) target().setVisible(vo.visible);
  if (vo.disposed) {
    dispose();
    return;
  }
  // A record for frame 1 causes no jump: the clip keeps the frame it is on.
  const bool standsOnOne = vo.frameNumber() == 1;
  if (!standsOnOne) goToFrame(valueText(vo.frame), false);
  // The record can switch a clip off but not on: if the clip is already disabled, `enabled` true
  // in the record changes nothing.
  if (enabled()) setEnabled(vo.enabled);
  result = true;
}

// Rules only narrow what the record left. A hidden target is not shown again and a disabled clip
// not enabled, even if the condition holds. Both visibility rules are skipped while
// ignoreVisibilityState is set.
void ClipBox::applyEntryRules() {
  applyFrameRules();
  const auto xml = configXML_;
  // The two comment names are read only together with `stock`; without it they keep their former
  // values.
  if (const auto stock = xml.attribute("stock")) {
    defaultStock_ = NumberText::intOf(stock.as_string());
    if (const auto brak = xml.attribute("brak")) commentBrak_ = brak.as_string();
    if (const auto inny = xml.attribute("inny")) commentInny_ = inny.as_string();
  }
  if (const auto need = xml.attribute("needCondition");
      need && !ignoreVisibilityState && target().visible()) {
    // A missing model or state controller counts as not met and hides the target. This is the
    // reverse of holds(), which then answers true.
    const bool met = model_ != nullptr && model_->states() != nullptr &&
                     model_->states()->isConditionMet(need.as_string(), Value(true));
    target().setVisible(met);
  }
  if (const auto rule = xml.attribute("enabled"); rule && enabled()) {
    setEnabled(holds(rule.as_string()));
  }
  if (const auto rule = xml.attribute("visible");
      rule && !ignoreVisibilityState && target().visible()) {
    target().setVisible(holds(rule.as_string()));
  }
}

// A rule without `need` is applied and the search goes on; the first rule whose `need` holds is
// applied and ends it. With the rules value 2, then 3 if A, then 4 if B, the clip goes to 2 and
// then 3 when A holds, and to 2 and then 4 when only B does.
void ClipBox::applyFrameRules() {
  for (const auto rule : configXML_.children("frame")) {
    const auto need = rule.attribute("need");
    if (need && !holds(need.as_string())) continue;
    goToFrame(rule.attribute("value").as_string(), false);
    if (need) break;
  }
}

// Text made of digits is taken as a number and is not looked up as a label. An unknown label
// leaves 0, which the range check refuses. On a clip of 10 frames, "10" is accepted, while "0" and
// "11" are logged and the clip stays where it is.
void ClipBox::goToFrame(const std::string& frame, bool play) {
  auto& clip = target();
  int number = 0;
  if (isDigits(frame)) {
    number = NumberText::intOf(frame);
  } else if (const auto labelled = clip.frameOfLabel(frame)) {
    number = *labelled;
  }
  if (number < 1 || number > clip.totalFrames()) {
    Logger::log("Klip '" + DisplayObject::name() + "' nie ma klatki '" + frame + "'",
                Logger::ERROR);
    return;
  }
  if (play) {
    clip.gotoAndPlay(number);
  } else {
    clip.gotoAndStop(number);
  }
}

// ---- blocks and actions
// ---------------------------------------------------------------------------

bool ClipBox::holds(const std::string& condition) {
  if (model_ == nullptr || model_->clipController() == nullptr) return true;
  return model_->clipController()->testString(condition, this);
}

bool ClipBox::needHolds(const pugi::xml_node& xml) {
  const auto need = xml.attribute("need");
  return !need || holds(need.as_string());
}

// Runs the first block of this kind whose `need` holds, and no other. False means that such blocks
// exist but none was allowed; true also covers a clip without an entry or without a block of this
// kind.
bool ClipBox::parseActions(const std::string& kind) {
  if (!configXML_) return true;
  const auto entry = configXML_;
  if (!entry.child(kind.c_str())) return true;
  for (const auto block : entry.children(kind.c_str())) {
    if (!needHolds(block)) continue;
    executeActions(childElements(block));
    return true;
  }
  return false;
}

void ClipBox::executeActions(const XmlList& list) {
  // An action may leave the screen, and the registry then disposes this clip before the action
  // returns: hold it, and look before each action whether it is still configured.
  auto hold = shared();
  for (const auto& action : list) {
    if (!configXML_ || model_ == nullptr) return;
    // `need` is tested just before its own action, not for the whole list in advance, so it sees
    // what earlier actions changed.
    if (needHolds(action)) execute(action.name(), action);
  }
}

// Picks the action by the element's name. Targets that can be checked, such as a zoom or a screen
// number, are looked up first, and a missing one is logged instead of being sent on.
void ClipBox::execute(const std::string& funcName, const pugi::xml_node& xml) {
  if (funcName == "zoom") {
    const int id = xml.attribute("id").as_int(0);
    if (model_ == nullptr || !model_->getScreenVO(model_->screenID(), ScreenType::ZOOM, id)) {
      Logger::log("Ekran nie ma zbliżenia " + std::to_string(id), Logger::ERROR);
      return;
    }
    ZoomScreenEvent event(ZoomScreenEvent::SHOW_ZOOM_SCREEN, id);
    GameDispatcher::dispatch(event);
  } else if (funcName == "stock") {
    runStockAction(xml);
  } else if (funcName == "comment") {
    runCommentAction(xml);
  } else if (funcName == "note") {
    runNoteAction(xml);
  } else if (funcName == "condition") {
    if (model_ != nullptr && model_->states() != nullptr) {
      model_->states()->conditionMet(xml.attribute("name").as_string(), Value(true));
    }
  } else if (funcName == "play") {
    target().play();
  } else if (funcName == "stop") {
    target().stop();
  } else if (funcName == "dialog") {
    if (model_ == nullptr || model_->dialogController() == nullptr) return;
    const auto character = xml.attribute("character");
    const std::string name = xml.attribute("name").as_string();
    if (character) {
      model_->dialogController()->showDialog(name, nullptr, nullptr, character.as_string());
    } else {
      model_->dialogController()->showDialog(name);
    }
  } else if (funcName == "active" || funcName == "frame") {
    runStateRecordAction(funcName, xml);
  } else if (funcName == "save") {
    saveState();
  } else if (funcName == "state") {
    const int index = xml.attribute("screen").as_int(0);
    auto screen = model_ != nullptr ? model_->getScreenVO(index) : nullptr;
    if (!screen || model_->states() == nullptr) {
      Logger::log("Nie ma ekranu " + std::to_string(index), Logger::ERROR);
      return;
    }
    // The value is stored as text: value="1" becomes the string "1", not a number.
    model_->states()->pushScreenState(xml.attribute("name").as_string("state"),
                                      Value(std::string(xml.attribute("value").as_string())),
                                      ScreenRef(screen));
  } else if (funcName == "element") {
    runElementAction(xml);
  } else if (funcName == "hide") {
    const int screen = xml.attribute("screen").as_int(-1);
    // -1 means that no screen was named and needs no lookup; a named screen must exist before the
    // zoom is left for it.
    if (screen != -1 && (model_ == nullptr || !model_->getScreenVO(screen))) {
      Logger::log("Nie ma ekranu " + std::to_string(screen), Logger::ERROR);
      return;
    }
    hideZoom(screen, xml.attribute("door").as_string());
  } else if (funcName == "sound") {
    S::play(xml.attribute("name").as_string(), xml.attribute("group").as_string("default"));
  } else {
    Logger::logFunction("execute", "ClipBox " + DisplayObject::name(),
                        "Funkcja o nazwie '" + funcName + "' nie została określona", Logger::ERROR);
  }
}

// `get` and `set` may stand in one action, and `get` then runs first. Its event can lead to the
// clip's disposal, hence the hold. The second half uses only the node passed in, not members that
// dispose() clears.
void ClipBox::runStockAction(const pugi::xml_node& xml) {
  auto hold = shared();
  if (const auto get = xml.attribute("get")) {
    const auto hide = xml.attribute("hide");
    getStock(NumberText::intOf(get.as_string()), xml.attribute("order").as_string(),
             !hide || std::string(hide.as_string()) == "true",
             xml.attribute("complete").as_string(), xml.attribute("state").as_int(1));
  }
  if (const auto set = xml.attribute("set")) {
    StockElementEvent event(StockElementEvent::ELEMENT_USED, NumberText::intOf(set.as_string()),
                            xml.attribute("order").as_string());
    GameDispatcher::dispatch(event);
  }
}

void ClipBox::runCommentAction(const pugi::xml_node& xml) {
  if (model_ == nullptr || model_->dialogController() == nullptr) return;
  game::Callback onFinish;
  if (std::string(xml.attribute("complete").as_string()) == "hide") {
    // Captures nothing, so it works even if the clip is disposed while the comment is showing.
    onFinish = [] { sendHideZoom(-1, ""); };
  }
  const bool global = std::string(xml.attribute("global").as_string()) == "true";
  model_->dialogController()->showComment(std::string(xml.attribute("name").as_string()), global,
                                          onFinish);
}

void ClipBox::runNoteAction(const pugi::xml_node& xml) {
  if (model_ == nullptr || model_->states() == nullptr) return;
  const std::string name = xml.attribute("name").as_string();
  // Fetched before the dispatch below: if a listener disposes this clip, `model_` is null
  // afterwards.
  auto* dialogs = model_->dialogController();
  // A note already saved gets only the standard comment, without a second save request.
  if (model_->states()->wasNoteSaved(name)) {
    if (dialogs != nullptr)
      dialogs->showComment(std::string(DialogParams::NOTE_NOTKA_ZAPISANA), true);
    return;
  }
  GameEvent event(GameEvent::NOTE_SAVE, Record{{"noteName", name}});
  GameDispatcher::dispatch(event);
  if (const auto comment = xml.attribute("comment"); comment && dialogs != nullptr) {
    dialogs->showComment(std::string(comment.as_string()));
  }
}

// Runs the child actions on the other clip, so their conditions and effects are that clip's own.
// Names that start with "this." and unknown names do nothing.
void ClipBox::runElementAction(const pugi::xml_node& xml) {
  const std::string name = xml.attribute("name").as_string();
  if (name.rfind("this.", 0) == 0 || model_ == nullptr || model_->clipController() == nullptr) {
    return;
  }
  if (auto other = model_->clipController()->getClipBox(name)) {
    other->executeActions(childElements(xml));
  }
}

// Changes both the clip and its kept record, but does not save; that takes saveState(), for
// instance through a `save` action.
void ClipBox::runStateRecordAction(const std::string& funcName, const pugi::xml_node& xml) {
  if (!clipState_) {
    Logger::log("Klip '" + DisplayObject::name() + "' nie ma stanu dla akcji " + funcName,
                Logger::ERROR);
    return;
  }
  if (funcName == "active") {
    setEnabled(std::string(xml.attribute("value").as_string()) == "true");
    clipState_->enabled = enabled();
    return;
  }
  const std::string value = xml.attribute("value").as_string();
  // The record keeps the frame to rest on, not the one playing starts from. With value="10" and
  // playFrom="1" the clip plays from 1, while the record holds 10.
  clipState_->frame = Value(value);
  if (const auto from = xml.attribute("playFrom")) {
    goToFrame(from.as_string(), true);
  } else {
    goToFrame(value, false);
  }
}

// ---- pick-up and leaving ------------------------------------------------------------------------

void ClipBox::getStock(int id, const std::string& order, bool hide, const std::string& onComplete,
                       int count) {
  auto hold = shared();
  StockElementEvent event(StockElementEvent::ELEMENT_FOUND, id, order, onComplete, false, count);
  GameDispatcher::dispatch(event);
  // Looked at only after the dispatch, as a listener may have disposed the clip and cleared its
  // record. The saved `disposed` mark makes applyRecord() dispose the clip when this record is
  // applied again.
  if (clipState_) {
    clipState_->enabled = false;
    clipState_->disposed = true;
    clipState_->visible = false;
    saveState();
  }
  setEnabled(false);
  if (!hide || disposed_) return;
  // The callback holds the clip weakly, so a running fade does not keep it alive.
  std::weak_ptr<runtime::DisplayObject> weak = hold;
  runtime::TweenOptions options;
  options.ease = runtime::Ease::SineOut;
  options.owner = lifeToken();
  options.onComplete = [weak] {
    if (auto clip = std::dynamic_pointer_cast<ClipBox>(weak.lock())) clip->tweenOutCompleted();
  };
  // Fades the target to alpha 0 in half a second; the clip is removed and disposed only when that
  // completes.
  runtime::Tween::to(target().shared(), 0.5, {{runtime::TweenProperty::Alpha, 0}},
                     std::move(options));
}

void ClipBox::tweenOutCompleted() { remove(true); }

void ClipBox::hideZoom(int newScreenID, const std::string& newDoorID) {
  sendHideZoom(newScreenID, newDoorID);
}

// ---- disposal
// -------------------------------------------------------------------------------------

void ClipBox::stopAllClips(runtime::MovieClip& clip) {
  // Walks over a copy of the child list, so the loop stays valid if the list changes meanwhile.
  // The clip passed in is not stopped here; dispose() does that itself.
  for (const auto& child : std::vector(clip.children())) {
    if (auto inner = std::dynamic_pointer_cast<runtime::MovieClip>(child)) {
      inner->stop();
      stopAllClips(*inner);
    }
  }
}

// Ends the clip but leaves it on its parent; remove() takes it off. The target is released last,
// because the steps before it, onClipDispose() included, still reach the wrapped clip through
// target(). Clearing the entry and the model is also what stops a running executeActions() before
// its next action.
void ClipBox::dispose() {
  auto hold = shared();
  target().stop();
  stopAllClips(target());
  runtime::Tween::killTweensOf(target());
  configXML_ = {};
  model_ = nullptr;
  clipState_.reset();
  params_.reset();
  stopListeningForStage();
  onStart_ = nullptr;
  onReady_ = nullptr;
  // Set before onClipDispose(), so code called from there already finds the clip marked as
  // disposed.
  disposed_ = true;
  onClipDispose();
  if (target_) {
    removeEvents(target_.get());
    target_.reset();
  }
}

// Removes both listeners, as the clip may be on or off the stage when it is disposed.
void ClipBox::stopListeningForStage() {
  removeEventListener(runtime::Event::ADDED_TO_STAGE, this, &ClipBox::handleAdded);
  removeEventListener(runtime::Event::REMOVED_FROM_STAGE, this, &ClipBox::handleRemoved);
  arrivalListened_ = false;
}

void ClipBox::onClipDispose() { removeEvents(&target()); }

}  // namespace umbrakor::game
