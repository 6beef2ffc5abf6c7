/*
 * Loads the texts of one language and shows them in two ways: a comment bar that slides in at the
 * top and hides on a timer, and a dialog panel that moves on a sentence per press. Until a
 * document is loaded the lookups find nothing. A comment runs from prepareBar through placeBar and
 * barSlidIn to hideComment and commentHidden. A dialog runs from showDialog through dialogPress to
 * hideDialog and, when it hides itself, finishDialog. Finish callbacks are moved out of their
 * fields before they run, because they may start the next comment or dialog.
 */
#include "game/control/DialogController.h"

#include <algorithm>
#include <cmath>

#include "game/S.h"
#include "game/control/CursorController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IScreenController.h"
#include "game/model/LanguageModel.h"
#include "game/params/DialogParams.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/utils/StringUtils.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

using runtime::Tween;
using runtime::TweenProperty;

namespace {

/// True when an element matches a key: a text by its `name`, a number by its `id`.
bool matches(pugi::xml_node node, const Value& key) {
  if (const auto* text = std::get_if<std::string>(&key)) {
    return *text == node.attribute("name").value();
  }
  return valueText(key) == node.attribute("id").value();
}

std::vector<pugi::xml_node> matching(pugi::xml_node parent, const char* element, const Value& key) {
  std::vector<pugi::xml_node> out;
  if (!parent) return out;
  for (auto node : parent.children(element)) {
    if (matches(node, key)) out.push_back(node);
  }
  return out;
}

// Keeps a missing element (nullopt) apart from one with empty text.
std::optional<std::string> textOf(pugi::xml_node node) {
  if (!node) return std::nullopt;
  return std::string(node.text().get());
}

// Capped below 1 so that an index made from it stays in range: with 3 entries, 0.999999 * 3 cuts
// to 2, the last one. Without a stage the first entry is picked.
double randomUnit() {
  if (GameParams::stage == nullptr) return 0;
  return std::clamp(GameParams::stage->host().random(), 0.0, 0.999999);
}

}  // namespace

DialogController::DialogController(ContainerPtr container, IModel* model, runtime::LoadQueue* loads)
    : container_(std::move(container)), model_(model), loads_(loads) {}

// Timers and loads hold callbacks on this object, so both are cancelled before it goes.
DialogController::~DialogController() {
  cancelTimers();
  if (auto* queue = loads()) {
    if (loaderBinary_) queue->cancel(*loaderBinary_);
    if (loaderXML_) queue->cancel(*loaderXML_);
  }
}

runtime::LoadQueue* DialogController::loads() const {
  return loads_ != nullptr ? loads_ : GameParams::context;
}

// ---- loading ----------------------------------------------------------------------------------

void DialogController::loadDialogsXML(const std::string& locale, Callback onLoaded) {
  // Asking again for the locale already stored does nothing, and the new callback is not kept. An
  // empty locale stands for the language model's current one.
  if (dialogsLocale_ && locale == *dialogsLocale_) return;
  // Lookups come back empty until the new document arrives. Nodes in lists handed out earlier do
  // not own the old document and must not be used once it is freed.
  releaseDocument();
  onLoadingCompleted_ = std::move(onLoaded);
  dialogsLocale_ = locale.empty() ? LanguageModel::getInstance().locale() : locale;
  // Of two overlapping loads the later wins: the earlier one never reports.
  if (auto* queue = loads()) {
    if (loaderBinary_) queue->cancel(*loaderBinary_);
    if (loaderXML_) queue->cancel(*loaderXML_);
  }
  loaderBinary_.reset();
  loaderXML_.reset();
  loadBinary_ = true;
  startLoad();
}

// Tries the .xlg file while loadBinary_ is set and the .xml file otherwise; binaryFailed clears
// the flag and calls this again.
void DialogController::startLoad() {
  auto* queue = loads();
  if (queue == nullptr) return;
  const std::string base = std::string(FOLDER) + *dialogsLocale_;
  if (loadBinary_) {
    loaderBinary_ = queue->loadDocument(
        base + ".xlg", lifeToken(),
        [this](const runtime::XmlDocumentPtr& doc) { binaryLoaded(doc); },
        [this](const runtime::LoadError&) { binaryFailed(); });
  } else {
    loaderXML_ = queue->loadDocument(
        base + ".xml", lifeToken(), [this](const runtime::XmlDocumentPtr& doc) { textLoaded(doc); },
        [this](const runtime::LoadError&) { textFailed(); });
  }
}

void DialogController::binaryLoaded(const runtime::XmlDocumentPtr& doc) {
  loaderBinary_.reset();
  xml_ = doc;
  loadCompleted();
}

void DialogController::binaryFailed() {
  // Missing, damaged or unparsable: the plain document is tried next.
  loaderBinary_.reset();
  loadBinary_ = false;
  startLoad();
}

void DialogController::textLoaded(const runtime::XmlDocumentPtr& doc) {
  loaderXML_.reset();
  // The next language starts with the binary file again.
  loadBinary_ = true;
  xml_ = doc;
  loadCompleted();
}

void DialogController::textFailed() {
  loaderXML_.reset();
  loadBinary_ = true;
  Logger::log("Brak pliku z językiem: " + LanguageModel::getInstance().locale(), Logger::ERROR);
  // Both files failed: the callback is dropped without being called.
  onLoadingCompleted_ = nullptr;
}

// The callback is taken out first, since it may ask for another language and store a new callback.
void DialogController::loadCompleted() {
  auto callback = std::move(onLoadingCompleted_);
  onLoadingCompleted_ = nullptr;
  if (callback) callback();
}

void DialogController::releaseDocument() { xml_.reset(); }

// ---- lookups ----------------------------------------------------------------------------------

pugi::xml_node DialogController::root() const {
  if (!xml_) return {};
  return xml_->root();
}

// Text passes through unchanged. A number loses its fraction, so 12.7 looks up screen 12, and -1
// or a value that is neither text nor number means the model's current screen.
std::string DialogController::screenKey(const Value& screenID) const {
  if (const auto* text = std::get_if<std::string>(&screenID)) return *text;
  double number = -1;
  if (const auto* value = std::get_if<double>(&screenID)) number = *value;
  if (number == -1 && model_ != nullptr) number = model_->screenID();
  return NumberText::format(std::trunc(number));
}

pugi::xml_node DialogController::screenNode(const Value& screenID) const {
  const std::string key = screenKey(screenID);
  for (auto node : root().child("dialogs").children("screen")) {
    if (key == node.attribute("id").value()) return node;
  }
  // An empty node has no children in pugixml, so callers can search it without a check and find
  // nothing.
  return {};
}

std::string DialogController::getComment(const Value& commentNameOrID, bool isGlobal,
                                         const Value& screenID, int textID) {
  if (isGlobal) {
    const auto found = matching(root().child("comments"), "comment", commentNameOrID);
    if (found.empty()) return "";
    // With 4 matching comments, a random 0.6 gives 2.4, cut to index 2.
    const auto pick = static_cast<std::size_t>(randomUnit() * static_cast<double>(found.size()));
    return StringUtils::correctString(textOf(found[pick]));
  }
  const auto found = matching(screenNode(screenID), "comment", commentNameOrID);
  // Screen comments are picked by position instead of at random; a position outside the matches
  // gives an empty text.
  if (textID < 0 || static_cast<std::size_t>(textID) >= found.size()) return "";
  return StringUtils::correctString(textOf(found[static_cast<std::size_t>(textID)]));
}

XmlList DialogController::getCommentXMLList(const std::string& commentName, const Value& screenID) {
  return matching(screenNode(screenID), "comment", commentName);
}

// Matches by name alone and keeps the document's order, which is the order the sentences are shown
// in.
XmlList DialogController::getDialogXMLList(const std::string& dialogName, const Value& screenID) {
  XmlList out;
  for (auto node : screenNode(screenID).children("dialog")) {
    if (dialogName == node.attribute("name").value()) out.push_back(node);
  }
  return out;
}

std::string DialogController::getStockName(int stockID) {
  const std::string id = std::to_string(stockID);
  for (auto element : root().child("stock").children("element")) {
    if (id == element.attribute("id").value()) {
      // Returned as written, without the correctString pass that comments get.
      if (auto name = element.child("name")) return name.text().get();
      return "";
    }
  }
  return "";
}

std::string DialogController::getCutsceneText(const Value& noteNameOrID, const Value& screenID) {
  const auto found = matching(screenNode(screenID), "cutscene", noteNameOrID);
  // A missing cutscene text reads as empty, like a missing comment.
  if (found.empty()) return "";
  return StringUtils::correctString(textOf(found.front()));
}

XmlList DialogController::getExtraTextsXMLList(const std::string& blockName) {
  XmlList out;
  for (auto list : root().child("extra").children("list")) {
    if (blockName != list.attribute("name").value()) continue;
    for (auto comment : list.children("comment")) out.push_back(comment);
    // Only the first list of that name is read.
    break;
  }
  return out;
}

// ---- comments ---------------------------------------------------------------------------------

void DialogController::showComment(const Value& commentNameOrID, bool isGlobal, Callback onFinish,
                                   int color, double delay, const Value& screenID,
                                   const std::string& postfix, bool autoStop) {
  // A blocked request is dropped without calling onFinish, unlike an empty text, which calls it at
  // once.
  if (!container_ || commentsBlocked_) return;
  const std::string text = getComment(commentNameOrID, isGlobal, screenID) + postfix;
  if (text.empty()) {
    if (onFinish) onFinish();
    return;
  }
  noteInProgress_ = true;
  commentAutoStop_ = autoStop;
  onCommentFinish_ = std::move(onFinish);  // the earlier comment's callback never runs
  // Reading time grows with the text. The product comes before the integer division, so part
  // seconds are kept: at 20 characters per second, 50 characters add 2500 ms.
  timeoutTime_ = TIME_COMMENT_BASE_MS +
                 static_cast<int>(StringUtils::characterCount(text)) * 1000 / TEXT_CHARS_PER_SEC;
  // A color of -1 leaves the choice to this method: the error colour for one particular note, the
  // regular one for the rest.
  if (color == -1) {
    const bool error = valueText(commentNameOrID) == DialogParams::NOTE_NIE_PASUJE;
    color =
        static_cast<int>(error ? DialogParams::NOTE_COLOR_ERROR : DialogParams::NOTE_COLOR_REGULAR);
  }
  prepareBar(text, color, delay, autoStop);
}

// Differs from showComment in that it pays no heed to commentsBlocked_, always hides on the timer
// and puts the bar up even for an empty text.
void DialogController::showStockComment(int stockID, Callback onFinish, double delay) {
  if (!container_) return;
  std::optional<std::string> sentence;
  const std::string id = std::to_string(stockID);
  for (auto element : root().child("stock").children("element")) {
    if (id == element.attribute("id").value()) {
      sentence = textOf(element.child("sentence"));
      break;
    }
  }
  const std::string text = StringUtils::correctString(sentence);
  noteInProgress_ = true;
  commentAutoStop_ = false;
  onCommentFinish_ = std::move(onFinish);
  timeoutTime_ = TIME_COMMENT_BASE_MS +
                 static_cast<int>(StringUtils::characterCount(text)) * 1000 / TEXT_CHARS_PER_SEC;
  prepareBar(text, static_cast<int>(DialogParams::NOTE_COLOR_REGULAR), delay, false);
}

// Makes a bar if there is none, and otherwise reuses the one there: the same words change nothing,
// a bar sliding out is turned back, and one in view gets new words and a new timer. False means
// that no new words were put up.
bool DialogController::prepareBar(const std::string& text, int color, double delay, bool autoStop) {
  if (!notePanel_) {
    notePanel_ = InterfaceLibrary::make<CommentPanel>(CommentPanel::SYMBOL);
    if (!notePanel_) {
      noteInProgress_ = false;
      return false;
    }
    notePanel_->setColor(color);
    notePanel_->setText(text);
    if (delay <= 0) {
      placeBar();
    } else {
      // The bar exists during the delay but is not on display yet, so a further comment replaces
      // its words instead of making a second bar.
      delayTimeout_ = runtime::Timer::after(delay, lifeToken(), [this] { placeBar(); });
    }
    return true;
  }
  if (notePanel_->text() == text) return false;  // the same words keep their timer
  notePanel_->setColor(color);
  notePanel_->setText(text);
  if (commentHiding_) {
    // Asked for while the bar slides out: it comes back and shows the new words in full.
    commentHiding_ = false;
    // Stops the slide-out first, or its end would call commentHidden and dispose of the bar just
    // brought back.
    Tween::killTweensOf(*notePanel_);
    Tween::to(notePanel_, TIME_COMMENT_SLIDE, {{TweenProperty::Y, 0}},
              {.ease = runtime::Ease::QuadOut,
               .onComplete = [this] { barSlidIn(); },
               .owner = lifeToken()});
    return true;
  }
  visibleTimeout_.cancel();
  // Kept in timeoutTime_ as well as used here, so a bar still sliding in gets the extra time when
  // barSlidIn restarts the timer. With autoStop no timer is set and the bar waits to be hidden by
  // a call.
  timeoutTime_ += TIME_COMMENT_EXTRA_MS;
  if (!autoStop) startHideTimer(timeoutTime_);
  return true;
}

void DialogController::placeBar() {
  // Checked again because this may run from the delay timer, some time after the request.
  if (!notePanel_ || !container_) return;
  notePanel_->setY(-notePanel_->height());
  container_->addChildAt(notePanel_, 0);
  // The texts never take taps: what lies beneath them does.
  container_->setMouseEnabled(false);
  container_->setMouseChildren(false);
  // Words replaced during the delay may have started the hide timer; the time has to count from
  // when the bar is in view.
  visibleTimeout_.cancel();
  Tween::to(notePanel_, TIME_COMMENT_SLIDE, {{TweenProperty::Y, 0}},
            {.ease = runtime::Ease::QuadOut,
             .onComplete = [this] { barSlidIn(); },
             .owner = lifeToken()});
}

// Starts the reading time once the bar has arrived, so the slide does not eat into it.
void DialogController::barSlidIn() {
  if (!commentAutoStop_) startHideTimer(timeoutTime_);
}

void DialogController::startHideTimer(int milliseconds) {
  visibleTimeout_.cancel();
  visibleTimeout_ =
      runtime::Timer::after(milliseconds / 1000.0, lifeToken(), [this] { hideComment(); });
}

void DialogController::hideComment() {
  if (!notePanel_) {
    disposeComment();
    return;
  }
  // Also drops a pending delay, so that a bar not yet placed does not appear after it was hidden.
  cancelTimers();
  commentHiding_ = true;
  Tween::to(notePanel_, TIME_COMMENT_SLIDE, {{TweenProperty::Y, -notePanel_->height()}},
            {.ease = runtime::Ease::QuadOut,
             .onComplete = [this] { commentHidden(); },
             .owner = lifeToken()});
}

void DialogController::commentHidden() {
  // Disposed before the callback runs, so that a comment the callback asks for gets a new bar.
  auto callback = std::move(onCommentFinish_);
  // Has to be taken out before disposeComment, which clears the field without calling it.
  onCommentFinish_ = nullptr;
  disposeComment();
  if (callback) callback();
}

void DialogController::cancelTimers() {
  visibleTimeout_.cancel();
  delayTimeout_.cancel();
}

// Freezes the bar where it is: it stays on display and its callback stays stored.
void DialogController::stopComment() {
  if (notePanel_) Tween::killTweensOf(*notePanel_);
  cancelTimers();
}

void DialogController::disposeComment() {
  stopComment();
  if (notePanel_) {
    // A bar still waiting for its delay has no parent yet.
    if (auto* parent = notePanel_->parent()) parent->removeChild(*notePanel_);
    notePanel_->dispose();
  }
  notePanel_.reset();
  onCommentFinish_ = nullptr;
  noteInProgress_ = false;
  commentHiding_ = false;
}

// ---- dialogs ----------------------------------------------------------------------------------

void DialogController::showDialog(const DialogRef& dialog, Callback onFinish, StepCallback onStep,
                                  const std::string& characterName, const Value& screenID,
                                  bool autoHide, bool autoRestoreNavigationTransparency) {
  if (!container_) return;
  // A panel left standing by a dialog that did not hide itself is used again.
  if (!dialogPanel_) dialogPanel_ = InterfaceLibrary::make<DialogPanel>(DialogPanel::SYMBOL);
  if (!dialogPanel_) return;
  // Such a dialog leaves this flag set, and hideDialog would then refuse to end the new one.
  dialogEnding_ = false;
  dialogAutoHide_ = autoHide;
  onDialogFinish_ = std::move(onFinish);
  onDialogStep_ = std::move(onStep);
  // Resolved once at the start, so the dialog is recorded under this screen even if the model
  // moves to another before it ends.
  const std::string key = screenKey(screenID);
  std::string name;
  XmlList nodes;
  if (const auto* byName = std::get_if<std::string>(&dialog)) {
    name = *byName;
    nodes = getDialogXMLList(name, key);
  } else {
    nodes = std::get<XmlList>(dialog);
    if (!nodes.empty()) name = nodes.front().attribute("name").value();
  }
  dialogPanel_->setCharacterName(characterName.empty() ? name : characterName);
  currentDialogSentenceList_.clear();
  for (auto node : nodes) currentDialogSentenceList_.emplace_back(node.text().get());
  currentDialogName_ = name;
  currentDialogScreenID_ = key;
  // An index past the new list starts from the first sentence: left at 4 with 3 sentences, it goes
  // back to 0. An empty list shows one blank text, and the next press ends the dialog.
  if (static_cast<std::size_t>(currentTextIndex_) >= currentDialogSentenceList_.size()) {
    currentTextIndex_ = 0;
  }
  showNextSentence();
  container_->addChildAt(dialogPanel_, 0);
  // Listens on the stage, so a press anywhere moves the dialog on; the flag keeps a reused panel
  // from adding a second listener.
  if (GameParams::stage != nullptr && !pressListening_) {
    GameParams::stage->addEventListener(InteractiveParams::DOWN, this,
                                        &DialogController::dialogPress);
    pressListening_ = true;
  }
  setScreenBlocked(true);
  // The scaled height is NaN until it has been worked out; the default stands in for it.
  const auto bottom = static_cast<float>(
      std::isnan(ScreenSize::scaledHeight) ? ScreenSize::DEFAULT_HEIGHT : ScreenSize::scaledHeight);
  // A reused panel already stands in place and does not slide. A new one starts its own height
  // lower: with bottom at 768 and a height of 200, it goes from 968 to 768.
  if (dialogPanel_->y() != bottom) {
    dialogPanel_->setY(bottom + dialogPanel_->height());
    isDialogTweening_ = true;
    Tween::to(dialogPanel_, TIME_DIALOG_SLIDE, {{TweenProperty::Y, bottom}},
              {.ease = runtime::Ease::QuadOut,
               .onComplete = [this] { isDialogTweening_ = false; },
               .owner = lifeToken()});
  }
  S::play("interfejs_rozmowa");
  isDialogInProgress_ = true;
  restoreNavigationTransparency_ = autoRestoreNavigationTransparency;
  if (model_ != nullptr && model_->navigation() != nullptr) {
    model_->navigation()->setNavigationTransparency(0);
  }
  // Set before blocking, because a blocked controller ignores the request. From then on other code
  // cannot change the look until removeDialogSteps lifts the block.
  CursorController::setCursor(InteractiveParams::CURSOR_DIALOG_NEXT);
  CursorController::blocked = true;
}

void DialogController::showNextSentence() {
  std::optional<std::string> sentence;
  const auto index = static_cast<std::size_t>(currentTextIndex_);
  if (index < currentDialogSentenceList_.size()) sentence = currentDialogSentenceList_[index];
  if (dialogPanel_) dialogPanel_->setText(StringUtils::correctString(sentence));
  // Counted up before the step callback, which thus gets 1 for the first sentence. The callback is
  // copied because it may replace onDialogStep_ while it runs.
  ++currentTextIndex_;
  if (auto step = onDialogStep_) step(currentTextIndex_);
}

void DialogController::dialogPress(runtime::MouseEvent& event) {
  if (!dialogPanel_) return;
  const bool popup = model_ != nullptr && model_->isPopupOnStage();
  if (popup || dialogPanel_->isTweening()) return;  // the press goes on to others
  // From here the press belongs to the dialog and is kept from later listeners, even during the
  // slide, when it does not move the text on.
  event.stopImmediatePropagation();
  if (isDialogTweening_) return;
  // The index points past the sentence shown: with 3 sentences it is 3 once the last is up, so the
  // third press after opening ends the dialog.
  if (static_cast<std::size_t>(currentTextIndex_) >= currentDialogSentenceList_.size()) {
    hideDialog();
  } else {
    showNextSentence();
  }
}

void DialogController::hideDialog() {
  // A dialog already ending (the key pressed twice) ends once, and calls back once.
  if (!isDialogInProgress_ || dialogEnding_) return;
  dialogEnding_ = true;
  // Done before the slide-out, so that presses during it no longer reach the dialog. The screen
  // itself stays blocked until finishDialog.
  removeDialogSteps();
  if (!dialogPanel_) {
    finishDialog(false);
    return;
  }
  if (dialogAutoHide_) {
    const auto bottom =
        static_cast<float>(std::isnan(ScreenSize::scaledHeight) ? ScreenSize::DEFAULT_HEIGHT
                                                                : ScreenSize::scaledHeight);
    isDialogTweening_ = true;
    Tween::to(dialogPanel_, TIME_DIALOG_SLIDE,
              {{TweenProperty::Y, bottom + dialogPanel_->height()}},
              {.ease = runtime::Ease::QuadOut,
               .onComplete = [this] { finishDialog(false); },
               .owner = lifeToken()});
    return;
  }
  onDialogStep_ = nullptr;
  // The panel clears its text but stays up for a following dialog. finishDialog does not run here,
  // so the screen stays blocked and the dialog is not recorded as completed until a later call
  // settles it.
  dialogPanel_->clearOutComplete = [this] {
    auto callback = std::move(onDialogFinish_);
    onDialogFinish_ = nullptr;
    if (callback) callback();
  };
  dialogPanel_->clear(true);
}

void DialogController::removeDialogSteps() {
  currentTextIndex_ = 0;
  currentDialogSentenceList_.clear();
  if (GameParams::stage != nullptr && pressListening_) {
    GameParams::stage->removeEventListener(InteractiveParams::DOWN, this,
                                           &DialogController::dialogPress);
  }
  pressListening_ = false;
  // Unblocked first, or the request for the normal look would be ignored.
  CursorController::blocked = false;
  CursorController::setCursor(InteractiveParams::CURSOR_UP);
}

// Takes the panel down, frees the screen, then calls back and records the dialog as read. With
// removal set it does neither of the last two.
void DialogController::finishDialog(bool removal) {
  isDialogInProgress_ = false;
  isDialogTweening_ = false;
  dialogEnding_ = false;
  if (dialogPanel_) {
    // A slide still running must not go on moving a panel that is about to be disposed of.
    Tween::killTweensOf(*dialogPanel_);
    if (auto* parent = dialogPanel_->parent()) parent->removeChild(*dialogPanel_);
  }
  setScreenBlocked(false);
  if (dialogPanel_) dialogPanel_->dispose();
  dialogPanel_.reset();
  auto callback = std::move(onDialogFinish_);
  onDialogFinish_ = nullptr;
  onDialogStep_ = nullptr;
  // Comes before the callback, so it cannot undo the setting of a dialog the callback starts.
  if (restoreNavigationTransparency_ && model_ != nullptr && model_->navigation() != nullptr) {
    model_->navigation()->setNavigationTransparency(1);
  }
  // Built before the callback, which may start another dialog and overwrite both fields. Dialog
  // "intro" on screen 12 becomes "12:intro".
  const std::optional<std::string> key =
      currentDialogName_
          ? std::optional(currentDialogScreenID_.value_or("") + ":" + *currentDialogName_)
          : std::nullopt;
  // The callback runs before the key is recorded: it may ask whether this was a second reading.
  if (!removal && callback) callback();
  if (!removal && key &&
      std::find(dialogsCompleted_.begin(), dialogsCompleted_.end(), *key) ==
          dialogsCompleted_.end()) {
    dialogsCompleted_.push_back(*key);
  }
  if (!isDialogInProgress_) {  // unless the callback started the next dialog
    currentDialogName_.reset();
    currentDialogScreenID_.reset();
  }
}

// Ends the dialog at once, with no slide and no callback, and does not count it as completed.
void DialogController::removeDialog() {
  removeDialogSteps();
  if (dialogPanel_) {
    finishDialog(true);
  } else {
    isDialogInProgress_ = false;
    dialogEnding_ = false;
  }
}

void DialogController::setScreenBlocked(bool blocked) {
  if (model_ == nullptr || model_->screenController() == nullptr) return;
  model_->screenController()->setScreenBlocked(blocked);
}

ClipPtr DialogController::dialogCharacterClip() const {
  return dialogPanel_ ? dialogPanel_->character() : nullptr;
}

bool DialogController::wasDialogCompleted(const std::string& screenID,
                                          const std::string& name) const {
  // Must be put together as in finishDialog; screenID is therefore the text form that screenKey
  // gives.
  const std::string key = screenID + ":" + name;
  return std::find(dialogsCompleted_.begin(), dialogsCompleted_.end(), key) !=
         dialogsCompleted_.end();
}

// Asked from a finish callback, this is false after the first reading and true after a later one,
// since the key is recorded once the callback has returned.
bool DialogController::wasCurrentDialogCompleted() const {
  if (!currentDialogName_) return false;
  return wasDialogCompleted(currentDialogScreenID_.value_or(""), *currentDialogName_);
}

}  // namespace umbrakor::game
