/*
 * Turns bus events into calls on the save store, the bag, the dialogs and the notepad. listen
 * connects the handlers and keeps the bus, which hideZoom later uses to send an event of its own.
 * Item handlers go to the store first and the bag last, so the bag shows what the store has
 * recorded. The notepad handlers work as a pair around the global game state: showing freezes the
 * screen and enters NOTEPAD, hiding returns to the previous state. Controllers that are absent are
 * skipped, and the remaining steps still run.
 */
#include "game/view/GameHandlers.h"

#include "game/events/GameEvent.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/ISoundController.h"
#include "game/interfaces/IWinieta.h"
#include "game/model/GameModel.h"
#include "game/params/GameStates.h"
#include "game/utils/Logger.h"
#include "game/view/components/NavigationContainer.h"
#include "game/view/vorgath/Notepad.h"
#include "game/view/vorgath/NotepadButton.h"
#include "game/view/vorgath/StockBag.h"
#include "runtime/display/events/EventDispatcher.h"

namespace umbrakor::game {

namespace {

// Gives a borrowed pointer, null when there is no navigation layer or when its zasobnik is not a
// StockBag.
StockBag* bagOf(const std::shared_ptr<NavigationContainer>& nav) {
  return nav ? dynamic_cast<StockBag*>(nav->zasobnik().get()) : nullptr;
}

// Names the states whose screen is released again when the notepad closes.
bool returnsToScreen(int state) {
  return state == GameStates::SCREEN || state == GameStates::ZOOM_SCREEN ||
         state == GameStates::MENU;
}

}  // namespace

GameHandlers::GameHandlers(GameModel& model, std::shared_ptr<NavigationContainer> navigation,
                           std::function<void()> freeze, std::function<void()> restore)
    : model_(model),
      navigation_(std::move(navigation)),
      freeze_(std::move(freeze)),
      restore_(std::move(restore)) {}

void GameHandlers::listen(runtime::EventDispatcher& bus) {
  // The address is kept without ownership, so the bus has to outlive this object's use of it.
  bus_ = &bus;
  using E = StockElementEvent;
  bus.addEventListener(E::ELEMENT_FOUND, this, &GameHandlers::elementFoundHandler);
  bus.addEventListener(E::ELEMENT_USED, this, &GameHandlers::elementUsedHandler);
  bus.addEventListener(E::REMOVE_FROM_STOCK, this, &GameHandlers::removeFromStockHandler);
  bus.addEventListener(E::HIDE_ELEMENT, this, &GameHandlers::hideElementHandler);
  bus.addEventListener(GameEvent::NOTE_SAVE, this, &GameHandlers::saveNoteHandler);
  bus.addEventListener(GameEvent::NOTE_SHOW_PANEL, this, &GameHandlers::showNotePanelHandler);
  bus.addEventListener(GameEvent::NOTE_HIDE_PANEL, this, &GameHandlers::hideNotePanelHandler);
  bus.addEventListener(GameEvent::GAME_FINISHED, this, &GameHandlers::gameFinishedHandler);
  bus.addEventListener(GameEvent::RATE_GAME, this, &GameHandlers::gameRateHandler);
}

// ---- items ------------------------------------------------------------------------------------

void GameHandlers::elementFoundHandler(StockElementEvent& event) {
  Logger::log("element found: " + std::to_string(event.elementID));
  if (auto* sounds = model_.soundController()) sounds->playSound("zasobnik", "default");
  if (auto* states = model_.states()) {
    states->stockFound(event.elementID, event.elementOrder, event.elementState);
  }
  if (auto* dialogs = model_.dialogController()) {
    Callback done;
    // The text itself is not used here; being non-empty asks for the zoom screen to close after
    // the comment. Otherwise an empty callback is passed.
    if (!event.onCommentComplete.empty()) {
      // The comment may end after this object is gone, so the token is checked before this is
      // touched.
      done = [this, token = lifeToken()] {
        if (!token.expired()) hideZoom();
      };
    }
    dialogs->showStockComment(event.elementID, done);
  }
  if (auto* bag = bagOf(navigation_)) bag->addElement(event.elementID, event.elementState);
}

void GameHandlers::elementUsedHandler(StockElementEvent& event) {
  Logger::log("element used: " + std::to_string(event.elementID));
  auto* states = model_.states();
  // Stays -1 when there is no save store, and the bag receives that value as the count.
  int count = -1;
  if (states) {
    // An empty order makes one call without a letter, while "AB" makes two, with "A" and then "B".
    if (event.elementOrder.empty()) {
      count = states->stockUsed(event.elementID);
    } else {
      // One use for each letter, in order; the count of the last one stands.
      for (const char letter : event.elementOrder) {
        count = states->stockUsed(event.elementID, std::string(1, letter));
      }
    }
  }
  if (auto* bag = bagOf(navigation_)) bag->selectedElementUsed(count, event.autoHide);
}

void GameHandlers::removeFromStockHandler(StockElementEvent& event) {
  auto* states = model_.states();
  // The bag drops the element only after the store confirms the removal, which keeps the two in
  // step.
  if (states && states->removeElementFromStock(event.elementID)) {
    if (auto* bag = bagOf(navigation_)) bag->removeElement(event.elementID);
  }
}

void GameHandlers::hideElementHandler(StockElementEvent& /*event*/) {
  if (auto* bag = bagOf(navigation_)) bag->hideSelectedElement();
}

// Closes the zoom screen through the bus, so it has no effect before listen has been called.
void GameHandlers::hideZoom() {
  if (!bus_) return;
  ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
  bus_->dispatchEvent(event);
}

// ---- notes and the notepad --------------------------------------------------------------------

void GameHandlers::saveNoteHandler(GameEvent& event) {
  // The button is brought up before it is told about the note further down.
  if (navigation_) navigation_->showNotePadButton();
  // An event without parameters saves an empty record.
  if (auto* states = model_.states()) states->saveNote(event.params.value_or(Record{}));
  if (navigation_) {
    if (auto* button = dynamic_cast<NotepadButton*>(navigation_->notatnik().get())) {
      button->saveNote();
    }
  }
}

void GameHandlers::showNotePanelHandler(runtime::Event& /*event*/) {
  // A repeated request while the panel is open ends here, before the screen could be frozen a
  // second time.
  if (GameStates::state() == GameStates::NOTEPAD) return;
  if (freeze_) freeze_();
  // The panel is created on the first request and reused afterwards.
  if (!notepad_) notepad_ = std::make_shared<Notepad>();
  addNotepad();
  notepad_->show();
  GameStates::setState(GameStates::NOTEPAD);
}

// The order of the calls makes the stacking: each addition lands above the earlier ones, so the
// panel goes first.
void GameHandlers::addNotepad() {
  if (!navigation_) return;
  navigation_->addChild(notepad_);
  // The vignette lies above the panel, and the buttons above both.
  if (auto* winieta = dynamic_cast<runtime::DisplayObject*>(model_.winieta())) {
    // The vignette is raised only if it already belongs to this layer; otherwise adding it would
    // take it away from another parent.
    if (winieta->parent() == navigation_.get()) {
      navigation_->addChild(
          std::static_pointer_cast<runtime::DisplayObject>(winieta->shared_from_this()));
    }
  }
  navigation_->addNotepad();
}

void GameHandlers::hideNotePanelHandler(runtime::Event& /*event*/) {
  if (notepad_) notepad_->hide();
  if (navigation_) navigation_->hideNotepad();
  // Read into a local before restore_ and setState run, so neither can change which state is
  // returned to.
  const int previous = GameStates::prev();
  // From a state outside the three in returnsToScreen, the state is set back but restore_ is not
  // called.
  if (returnsToScreen(previous) && restore_) restore_();
  GameStates::setState(previous);
}

// ---- the end of the game ----------------------------------------------------------------------

void GameHandlers::gameFinishedHandler(runtime::Event& event) {
  if (auto* states = model_.states()) {
    // The order matters: the screen ID is set after the reset and before the save, so the stored
    // game starts from screen 0.
    states->reset(false);
    states->setScreenID(0);
    states->save(false);
  }
  if (auto* dialogs = model_.dialogController()) dialogs->resetCompletedDialogs();
  // Finishing the game also asks for a rating, by the same route as a RATE_GAME event.
  gameRateHandler(event);
}

// Does nothing when the model has no rateBoxController.
void GameHandlers::gameRateHandler(runtime::Event& /*event*/) {
  if (model_.rateBoxController) model_.rateBoxController->rate();
}

}  // namespace umbrakor::game
