/*
 * Drives the cell by one saved word, "state", which start() reads to choose a branch. The first
 * visit is a chain of callbacks: a short timer, the pan, the knight's dialog, then a blackout
 * whose two callbacks remove the knight and give control back. Pointer input and the accelerometer
 * stay off along that chain until hideBlackComplete(). A second saved value, "help", decides which
 * hint is shown.
 */
#include "game/view/screens/screen_01/Screen_01.h"

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interaction/IClipBox.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IAccController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/StockMap.h"
#include "game/utils/DeviceDetectUtils.h"
#include "runtime/display/Timer.h"

namespace umbrakor::game {

namespace {
constexpr double kPanDelay = 0.01;
constexpr const char* kGrateComment = "krata_sie_otwiera_wiezienie";
}  // namespace

Screen_01::Screen_01() { setUp(); }

Screen_01::Screen_01(const runtime::ClipInit& init) : ScreenCore(init) { setUp(); }

void Screen_01::setUp() {
  _planKrata = childAs<runtime::MovieClip>("plan_krata");
  // The knight shows once its clip state says so.
  if (auto knight = _planKrata ? _planKrata->child("rycerz") : nullptr) knight->setVisible(false);
}

// Changes the member and the stored record together, so that a later start() finds the step
// reached here.
void Screen_01::setState(const std::string& value) {
  _state = value;
  if (_model != nullptr && _model->states() != nullptr) {
    _model->states()->pushScreenState("state", Value(value), SCREEN);
  }
}

void Screen_01::start() {
  ScreenCore::start();
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return;
  _state = states->getScreenState("state", SCREEN);
  _helpState = states->getConfigParam("help").value_or("");
  // Hidden first whatever the state; only the two branches with an open grate show it again.
  if (auto door = _planKrata ? _planKrata->child("door_a") : nullptr) door->setVisible(false);
  if (_state.empty() || _state == STATE_START || _state == STATE_ANIM) {
    // An interrupted first visit starts again from the beginning.
    firstVisit();
  } else if (_state == STATE_DIALOG) {
    setState(STATE_GAME);
  } else if (_state == STATE_GAME) {
    removeKnight();
    armStockHelp();
  } else if (_state == STATE_OPEN_DOOR) {
    removeKnight();
    // Stored before the grate moves, so the opening plays once: the next visit finds "opened" and
    // puts the grate on its "stop" frame.
    setState(STATE_OPENED);
    _onStart = [this] { otworzKrate(); };
    if (auto door = _planKrata ? _planKrata->child("door_a") : nullptr) door->setVisible(true);
  } else if (_state == STATE_OPENED) {
    removeKnight();
    if (auto grate = _planKrata ? _planKrata->childAs<runtime::MovieClip>("krata") : nullptr) {
      grate->gotoAndStop("stop");
    }
    if (auto door = _planKrata ? _planKrata->child("door_a") : nullptr) door->setVisible(true);
  }
}

void Screen_01::screenStarted() {
  ScreenCore::screenStarted();
  // Repeats the pause made in firstVisit(), so the accelerometer does not shift the layers against
  // the pan once the screen has started.
  if (_state == STATE_ANIM && _model != nullptr && _model->accelerometer() != nullptr) {
    _model->accelerometer()->setPaused(true);
  }
}

// ---- the first visit ----------------------------------------------------------------------------

void Screen_01::firstVisit() {
  auto* states = _model->states();
  states->pushScreenState("active", Value(std::string("false")), SCREEN);
  if (auto* acc = _model->accelerometer()) acc->setPaused(true);
  setState(STATE_ANIM);
  setLayerInput(false);
  runtime::Timer::after(kPanDelay, _timers->lifeToken(), [this] { przesunDoRycerza(); });
}

// Switches the screen's parent layer, so the whole layer is affected and not just this clip.
void Screen_01::setLayerInput(bool enabled) {
  auto* layer = screenParent();
  layer->setMouseEnabled(enabled);
  layer->setMouseChildren(enabled);
}

void Screen_01::przesunDoRycerza() {
  auto* controller = _model != nullptr ? _model->screenController() : nullptr;
  if (controller == nullptr) return;
  const double shift = _model->maxAccShift();
  // The ends mirror each other: a largest shift of 100 gives x 100 and x -100, a sweep of 200.
  controller->animateAccLayers(Point{shift, 0}, Point{-shift, 0}, [this] { panCompleted(); });
  if (auto* acc = _model->accelerometer()) acc->setPaused(true);
}

void Screen_01::panCompleted() {
  // From here the introduction counts as seen. Leaving during the pan replays it on the next
  // visit, while leaving during the dialog leads to the branch that removes the knight.
  setState(STATE_GAME);
  if (auto* dialogs = _model->dialogController()) {
    dialogs->showDialog(std::string("rycerz"), [this] { onDialogFinished(); });
  } else {
    onDialogFinished();
  }
}

void Screen_01::onDialogFinished() {
  if (auto* controller = _model->screenController()) {
    controller->blackout(
        true, [this] { showBlackComplete(); }, [this] { hideBlackComplete(); });
  }
  setState(STATE_GAME);
}

// Runs while the screen is black, so the player sees neither the knight vanish nor the layers
// being set to the accelerometer's position.
void Screen_01::showBlackComplete() {
  if (auto* states = _model->states()) states->save();
  removeKnight();
  if (auto* acc = _model->accelerometer()) acc->updateAccWithPoint();
}

void Screen_01::hideBlackComplete() {
  if (auto* acc = _model->accelerometer()) acc->setPaused(false);
  setLayerInput(true);
  if (!DeviceDetectUtils::isDesktop && helpUnseen()) {
    popup("help_screen");
    if (auto* states = _model->states()) states->setConfigParam("help", "1");
    _helpState = "1";
  }
}

// ---- help ---------------------------------------------------------------------------------------

bool Screen_01::helpUnseen() const { return _helpState.empty() || _helpState == "0"; }

void Screen_01::armStockHelp() {
  if (DeviceDetectUtils::isDesktop || _helpState != "1") return;
  auto* states = _model->states();
  // The hand is tested first, so a player who has found both items gets "help_stock_1".
  if (states->isStockFound(StockMap::HAND)) {
    _helpType = "1";
  } else if (states->isStockFound(StockMap::PUZZLE_PIECE_1)) {
    _helpType = "2";
  } else {
    return;
  }
  // Only the member changes now; the saved value follows in showStockHelp(). Leaving before the
  // hint appears keeps "1" in the save, and the hint is armed again next time.
  _helpState = "2";
  _onStart = [this] { showStockHelp(); };
}

void Screen_01::showStockHelp() {
  popup("help_stock_" + _helpType);
  if (auto* states = _model->states()) states->setConfigParam("help", "2");
}

void Screen_01::popup(const std::string& type) {
  GameEvent event(GameEvent::SHOW_POPUP, Record{{"type", type}});
  GameDispatcher::dispatch(event);
}

// ---- the grate and the knight -------------------------------------------------------------------

void Screen_01::otworzKrate() {
  if (auto grate = _planKrata ? _planKrata->childAs<runtime::MovieClip>("krata") : nullptr) {
    grate->gotoAndPlay("anim");
  }
  if (auto* dialogs = _model != nullptr ? _model->dialogController() : nullptr) {
    dialogs->showComment(std::string(kGrateComment));
  }
}

void Screen_01::removeKnight() {
  auto knight = _planKrata ? _planKrata->child("rycerz") : nullptr;
  // A missing knight gives a null clip here, so calling this when he is already gone does nothing.
  auto clip = std::dynamic_pointer_cast<IClipBox>(knight);
  if (clip) clip->remove(true);
}

void Screen_01::dispose() {
  // Done before the base class takes the screen apart, so a waiting pan cannot start on it halfway
  // through.
  _timers.reset();
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
