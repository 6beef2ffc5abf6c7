/*
 * Fits the game to the screen, reacts to the host's life-cycle events, and runs the popup opened
 * by keys or by SHOW_POPUP events. Sizing is computed by sizingFor and published through
 * ScreenSize, which the snapshot and the popup read later. The popup is a small state machine:
 * _escState says whether it is open, and _escIsTweening makes popup() ignore requests during a
 * fade. Opening blocks input to the screen layer and closing frees it at once, while the popup's
 * objects live until the fade-out ends. Parts of the shell are called only if they are installed.
 */
#include "game/UmbrakorMobile.h"

#include <climits>
#include <cmath>

#include "game/control/AppleGameController.h"
#include "game/control/ScreenController.h"
#include "game/events/ChangeScreenEvent.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IAccController.h"
#include "game/interfaces/IDialogController.h"
#include "game/model/Containers.h"
#include "game/model/GameModel.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/vobjects/AccelerometerVO.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
// No int priority is higher, so no other listener can outrank the popup's input blockers.
constexpr int kTopPriority = INT_MAX;

// Raises to the next whole number; a value that is whole but for rounding stays.
double raise(double value) { return std::ceil(value - 1e-9); }
}  // namespace

// Works from its arguments and the class constants alone. Both sizes must be above zero, because
// the ratio and the scale are used as divisors.
UmbrakorMobile::Sizing UmbrakorMobile::sizingFor(double screenW, double screenH) {
  Sizing sizing;
  const double ratio = screenW / screenH;
  sizing.wide = ratio >= RATIO_WIDE;
  const bool byWidth = !sizing.wide && ratio <= RATIO_4_3;
  // Narrow screens fit the stage's width and leave spare height; the others fit its height and
  // leave spare width.
  sizing.scale = byWidth ? screenW / STAGE_W : screenH / STAGE_H;
  // Keeps the centre of the scaled stage where the unscaled centre was. A scale of 0.5 shifts x by
  // a quarter of STAGE_W to the right, and 1.5 by as much to the left. Truncation rounds both
  // directions towards zero.
  sizing.x = static_cast<int>(std::trunc(STAGE_W * (1 - sizing.scale) * 0.5));
  sizing.y = static_cast<int>(std::trunc(STAGE_H * (1 - sizing.scale) * 0.5));
  // The visible area is measured in stage units, so the screen size is divided by the scale. When
  // the scale came from the height, the quotient is STAGE_H but for rounding error, and a bare
  // ceil could turn that into STAGE_H + 1.
  const double height = raise(screenH / sizing.scale);
  const double width = raise(screenW / sizing.scale);
  // The left edge moves one unit left for every two units of extra width, which keeps the area
  // centred. With the height fitted, the top edge comes out as zero.
  sizing.visible = {raise((FULL_W - width) * 0.5 - 168), raise((STAGE_H - height) * 0.5), width,
                    height};
  return sizing;
}

UmbrakorMobile::UmbrakorMobile(Services services) : CoreView(std::move(services)) {}

// The application must be on the stage by now, as the host's storage folder is read from it.
void UmbrakorMobile::configModel() {
  CoreView::configModel();
  model().setGameCenterController(
      std::make_shared<AppleGameController>(stageRoot()->host().storageDir().string()));
}

// ---- sizing and the vignette ----------------------------------------------------------------

void UmbrakorMobile::configSize() {
  ScreenSize::update();
  model().setMaxAccShift(AccelerometerVO::SHIFT_SCREEN);
  // Without a stage the earlier sizes stay in use.
  if (stageRoot() != nullptr) {
    _screenW = stageRoot()->stageWidth();
    _screenH = stageRoot()->stageHeight();
  }
  _stageShift = 168;
  // No state controller, no saved value and an empty value all end up as mode 0.
  std::string scale =
      model().states() != nullptr ? model().states()->getConfigParam("scale").value_or("") : "";
  if (scale.empty()) scale = "0";
  GameParams::scaleMode = NumberText::intOf(scale);
  // Needs _screenW and _screenH from above.
  setSize();
  _winieta = std::make_shared<Winieta>();
  _winieta->setShowOnlyOuterFrame(true);
  model().setWinieta(_winieta);
  model().setWinietaState(GameStates::WINIETA_STATE_NORMAL);
}

void UmbrakorMobile::setSize() {
  const Sizing sizing = sizingFor(_screenW, _screenH);
  setScaleX(static_cast<float>(sizing.scale));
  setScaleY(static_cast<float>(sizing.scale));
  setX(static_cast<float>(sizing.x));
  setY(static_cast<float>(sizing.y));
  GameParams::isScalable = false;
  GameParams::showFullScreenButton = false;
  ScreenSize::isWideScreen = sizing.wide;
  // The popup's backdrop and the wide snapshot read this rectangle, so it has to be renewed
  // whenever the scale changes.
  ScreenSize::visibleScreenSize = sizing.visible;
  ScreenSize::fullScreenSourceRect = sizing.visible;
}

void UmbrakorMobile::scaleModeChanged(GameEvent& /*event*/) {
  if (auto* states = model().states()) {
    states->setConfigParam("scale", std::to_string(GameParams::scaleMode));
    states->save(false);
  }
  setSize();
}

void UmbrakorMobile::setScreenSnapshot() {
  if (_winieta && _winieta->state() == GameStates::WINIETA_STATE_WIDE) {
    // The snapshot takes the offset with its sign turned: a visible area that starts at -100 is
    // passed as 100.
    const Rect visible = ScreenSize::visibleScreenSize.value_or(Rect{0, 0, STAGE_W, STAGE_H});
    _screenController->setSnapshot(static_cast<int>(visible.width), 0, false, "low", -visible.x);
    return;
  }
  _screenController->setSnapshot(0, 0, false, "low", NAN);
}

void UmbrakorMobile::introShow() {
  CoreView::introShow();
  // The base call may end without a running intro, and then the vignette keeps its state.
  if (introRunning()) model().setWinietaState(GameStates::WINIETA_STATE_WIDE);
}

void UmbrakorMobile::initCurrentClip() {
  CoreView::initCurrentClip();
  const auto current = model().currentScreenVO();
  // Screens that use the accelerometer get the normal vignette; the rest get the wide one, as does
  // the case of no current screen.
  model().setWinietaState(current && current->useAccelerometer() ? GameStates::WINIETA_STATE_NORMAL
                                                                 : GameStates::WINIETA_STATE_WIDE);
}

// ---- start-up and life ------------------------------------------------------------------------

void UmbrakorMobile::init() {
  // The vignette goes in at index 0, beneath whatever the navigation container already holds. It
  // exists only once configSize has run.
  if (_useWinieta && _navigationContainer && _winieta)
    _navigationContainer->addChildAt(_winieta, 0);
  CoreView::init();
  stageRoot()->addEventListener(runtime::Event::EXITING, this, &UmbrakorMobile::onExit);
  stageRoot()->addEventListener(runtime::Event::SUSPEND, this, &UmbrakorMobile::onSuspend);
  stageRoot()->addEventListener(runtime::Event::INVOKE, this, &UmbrakorMobile::onInvoke);
  if (ShellParts::initRateBox) ShellParts::initRateBox();
}

void UmbrakorMobile::startMenu() {
  CoreView::startMenu();
  GameDispatcher::addListener(GameEvent::SCREEN_EVENT, this, &UmbrakorMobile::screenEventHandler);
}

void UmbrakorMobile::languageLoadingCompleted() {
  if (ShellParts::updateRateLanguage) ShellParts::updateRateLanguage();
}

void UmbrakorMobile::screenEventHandler(GameEvent& event) {
  const std::string step = event.params ? recordText(*event.params, "step") : "";
  if (step != "finished") return;
  const auto* config = model().config();
  const auto& prev = config != nullptr ? config->prevScreen : nullptr;
  // Coming from a screen whose master is screen 0 does not start the rating prompt. With no
  // previous screen known, the timer is still set.
  if (prev && prev->masterScreenID() == 0) return;
  // The hook is read when the timer fires, so what counts is whether it is installed a second from
  // now.
  runtime::Timer::after(1.0, lifeToken(), [] {
    if (ShellParts::startRateBox) ShellParts::startRateBox();
  });
}

void UmbrakorMobile::onExit(runtime::Event& /*event*/) {
  Logger::log("[ EVENT ] exit");
  // Every way out of the game keeps the progress.
  if (auto* states = model().states()) states->save();
}

void UmbrakorMobile::onSuspend(runtime::Event& /*event*/) { Logger::log("[ EVENT ] suspend"); }

void UmbrakorMobile::onInvoke(runtime::Event& /*event*/) { Logger::log("[ EVENT ] invoke"); }

void UmbrakorMobile::updateFPSEqualizer() {}

// Silences and freezes the game at once but puts off the full stop by half a second. A return
// after 0.3 seconds finds the timer pending and cancels it, so frame rate and visibility were
// never touched.
void UmbrakorMobile::deactivateHandler(runtime::Event& event) {
  auto* root = stageRoot();
  root->host().setKeepAwake(false);
  Logger::log("[ EVENT ] deactivate: " + std::to_string(root->frameRate()) +
              ", SysmteIdleMode: normal");
  if (_screenController) _screenController->freeze();
  if (_services.mixer != nullptr) _services.mixer->setMasterVolume(0);
  CoreView::deactivateHandler(event);
  // Cancelling first leaves one timer pending when deactivation is reported twice.
  _stopTimer.cancel();
  _stopTimer = runtime::Timer::after(0.5, lifeToken(), [this] { stopAppOnDeactivate(); });
}

void UmbrakorMobile::stopAppOnDeactivate() {
  Logger::log("STOP APP ON DEACTIVE: systemIdleMode: normal");
  setFrameRate(0);
  stageRoot()->host().setDisplayVisible(false);
  setVisible(false);
}

void UmbrakorMobile::activateHandler(runtime::Event& event) {
  // Without this, a stop still pending from deactivateHandler would hide the game after it has
  // come back.
  _stopTimer.cancel();
  auto* root = stageRoot();
  root->host().setKeepAwake(true);
  Logger::log("[ EVENT ] activate: " + std::to_string(root->frameRate()) +
              ", SysmteIdleMode: keepAwake");
  // The rate is set outright, because stopAppOnDeactivate may have left it at 0 and keeps no
  // record of the old value.
  setFrameRate(30);
  root->host().setDisplayVisible(true);
  setVisible(true);
  updateFPSEqualizer();
  if (_services.mixer != nullptr) _services.mixer->setMasterVolume(1);
  if (_screenController) _screenController->restore();
  CoreView::activateHandler(event);
}

// ---- keys and the popup -------------------------------------------------------------------------

bool UmbrakorMobile::onMenuOrItsZooms() const {
  const auto current = model().currentScreenVO();
  // A zoom with id 0 is not taken for the menu by its id; its master screen decides. Without a
  // current screen the answer is no.
  return current &&
         (current->id() == 0 && current->type() != "zoom" ? true : current->masterScreenID() == 0);
}

void UmbrakorMobile::escHandler(runtime::KeyboardEvent& event) {
  CoreView::escHandler(event);
  if (model().config() == nullptr) return;
  const auto current = model().currentScreenVO();
  const std::string type = current ? current->type() : "";
  // Read before the switch, so a key press is judged by the popup's state on arrival.
  const bool open = _escState == 1;
  auto request = [](runtime::Event&& e) { GameDispatcher::dispatch(e); };
  switch (event.keyCode()) {
    case runtime::KeyCode::Back:
      // Back asks whether to quit on the menu and leaves a zoom. With the popup open, or on other
      // screens, it goes through popup(), which closes an open popup.
      if (!open && type == "menu") {
        request(GameEvent(GameEvent::SHOW_POPUP, Record{{"type", std::string("close")}}));
      } else if (!open && type == "zoom") {
        request(ZoomScreenEvent(ZoomScreenEvent::HIDE_ZOOM_SCREEN));
      } else {
        popup();
      }
      break;
    case runtime::KeyCode::Menu:
    case runtime::KeyCode::Search:
      if (type == "menu") {
        request(ZoomScreenEvent(ZoomScreenEvent::SHOW_ZOOM_SCREEN, 1));
      } else {
        popup();
      }
      break;
    case runtime::KeyCode::Escape:
      // Unlike Back, Escape leaves a zoom only if its master is screen 0; zooms of other screens
      // get the popup. A type of "zoom" implies that current is set, since the type is empty
      // without it.
      if (!open && type == "zoom" && current->masterScreenID() == 0) {
        request(ZoomScreenEvent(ZoomScreenEvent::HIDE_ZOOM_SCREEN));
      } else {
        popup();
      }
      break;
    case runtime::KeyCode::Space:
      // Space dismisses a dialog only after it has completed, so it cannot cut one short.
      if (auto* dialogs = model().dialogController(); dialogs != nullptr &&
                                                      dialogs->isDialogInProgress() &&
                                                      dialogs->wasCurrentDialogCompleted()) {
        dialogs->hideDialog();
      }
      break;
    case runtime::KeyCode::Other:
      break;
  }
}

void UmbrakorMobile::showPopup(GameEvent& event) {
  popup(event.params ? recordText(*event.params, "type") : "");
}

void UmbrakorMobile::popup(const std::string& type) {
  if (_escIsTweening) return;
  // A request without a type does nothing on the menu or its zooms while the popup is closed. A
  // typed request opens it there too, and an open popup is closed whatever the type.
  if (!(_escState == 1 || !type.empty() || !onMenuOrItsZooms())) return;
  if (_escState == 1) {
    exitESCPopup();
  } else {
    openPopup(type);
  }
  // Holds off further requests until the fade ends; the opening tween or hideESCPopup clears it.
  _escIsTweening = true;
}

void UmbrakorMobile::openPopup(const std::string& type) {
  // These listeners stop presses and taps from reaching the screen below. The popup is a child of
  // the application and not of this layer, so its own buttons are not blocked by them.
  auto& screenLayer = model().containers()->screen;
  screenLayer->addEventListener(InteractiveParams::DOWN, this, &UmbrakorMobile::mouseDownBlock,
                                true, kTopPriority);
  screenLayer->addEventListener(InteractiveParams::TAP, this, &UmbrakorMobile::mouseDownBlock, true,
                                kTopPriority);
  _escState = 1;
  if (auto* acc = model().accelerometer()) acc->setPaused(true);
  if (!_escContainer) {
    _escContainer = std::make_shared<runtime::Sprite>();
    _escContainer->setName("escLayer");
    _escBackdrop = std::make_shared<runtime::Shape>();
    _escContainer->addChild(_escBackdrop);
  } else {
    // The container still exists only if a fade-out is under way, which happens when a popup
    // button closed it and a new request came in. That tween must die, or its completion would
    // take down the new popup.
    runtime::Tween::killTweensOf(*_escContainer);
  }
  const Rect visible = ScreenSize::visibleScreenSize.value_or(Rect{0, 0, STAGE_W, STAGE_H});
  // A reused shape still holds the last rectangle, and drawing over it would darken the backdrop
  // twice.
  _escBackdrop->clear();
  _escBackdrop->addRect({static_cast<float>(visible.x), 0, static_cast<float>(visible.width),
                         static_cast<float>(visible.height)},
                        0x000000, 0.75F);
  _escContainer->setAlpha(0);
  addChild(_escContainer);
  // A popup still fading out is dropped: the one asked for is of the kind asked for.
  if (_escPopup) {
    if (auto* parent = _escPopup->parent()) parent->removeChild(*_escPopup);
    _escPopup->dispose();
    _escPopup.reset();
  }
  _escType = type;
  // If no maker is installed, the backdrop appears alone and the keys still close it.
  if (ShellParts::makePopup) {
    PopupActions actions;
    actions.onExit = [this] { exitESCPopup(); };
    // The type decides which buttons do something: none gives back and close, "reset" and "close"
    // give yes and no, and any other type has just onExit.
    if (type.empty()) {
      actions.onBack = [this] { backToMenu(); };
      actions.onClose = [this] { closeApp(); };
    } else if (type == "reset") {
      actions.onYes = [this] { resetState(); };
      actions.onNo = [this] { exitESCPopup(); };
    } else if (type == "close") {
      actions.onYes = [this] { closeApp(); };
      actions.onNo = [this] { exitESCPopup(); };
    }
    _escPopup = ShellParts::makePopup(type, std::move(actions));
  }
  if (_escPopup) {
    const Point centre = ScreenSize::center();
    _escPopup->setX(static_cast<float>(centre.x));
    _escPopup->setY(static_cast<float>(centre.y));
    _escContainer->addChild(_escPopup);
  }
  runtime::TweenOptions options;
  options.owner = lifeToken();
  options.onComplete = [this] { _escIsTweening = false; };
  runtime::Tween::to(_escContainer, 0.5, {{runtime::TweenProperty::Alpha, 1.0F}}, options);
  model().setIsPopupOnStage(true);
}

void UmbrakorMobile::mouseDownBlock(runtime::Event& event) {
  event.preventDefault();
  event.stopImmediatePropagation();
}

void UmbrakorMobile::exitESCPopup() {
  // Makes a second click during the fade-out harmless, as the first has already set the state to
  // 0.
  if (_escState != 1) return;
  auto& screenLayer = model().containers()->screen;
  // Type, handler and the true flag must match the registration in openPopup, or the screen would
  // stay blocked.
  screenLayer->removeEventListener(InteractiveParams::DOWN, this, &UmbrakorMobile::mouseDownBlock,
                                   true);
  screenLayer->removeEventListener(InteractiveParams::TAP, this, &UmbrakorMobile::mouseDownBlock,
                                   true);
  _escState = 0;
  auto* dialogs = model().dialogController();
  // The popup may have been opened over a dialog; while that is in progress the accelerometer
  // stays paused.
  if (auto* acc = model().accelerometer();
      acc != nullptr && (dialogs == nullptr || !dialogs->isDialogInProgress())) {
    acc->setPaused(false);
  }
  if (_escContainer) {
    // Ends an opening fade that is still running, so that two tweens do not pull alpha in opposite
    // directions.
    runtime::Tween::killTweensOf(*_escContainer);
    runtime::TweenOptions options;
    options.owner = lifeToken();
    options.onComplete = [this] { hideESCPopup(); };
    runtime::Tween::to(_escContainer, 0.5, {{runtime::TweenProperty::Alpha, 0.0F}}, options);
  }
  model().setIsPopupOnStage(false);
}

void UmbrakorMobile::hideESCPopup() {
  if (_escContainer) runtime::Tween::killTweensOf(*_escContainer);
  if (_escPopup) {
    if (auto* parent = _escPopup->parent()) parent->removeChild(*_escPopup);
    _escPopup->dispose();
    _escPopup.reset();
  }
  if (_escContainer) {
    if (auto* parent = _escContainer->parent()) parent->removeChild(*_escContainer);
    // Container and backdrop go together, because openPopup creates both whenever the container is
    // missing.
    _escContainer.reset();
    _escBackdrop.reset();
  }
  // The opening tween, which would have cleared this, may have been killed half-way. Left set, it
  // would make popup() ignore all later requests.
  _escIsTweening = false;
  _escType.clear();
}

void UmbrakorMobile::resetState() {
  if (auto* states = model().states()) states->reset();
  if (auto* dialogs = model().dialogController()) dialogs->resetCompletedDialogs();
  if (ShellParts::setNotepadVisible) ShellParts::setNotepadVisible(false);
  exitESCPopup();
}

void UmbrakorMobile::backToMenu() {
  // The dialog is removed before exitESCPopup, which checks for a dialog in progress when it
  // decides whether to resume the accelerometer.
  if (auto* dialogs = model().dialogController();
      dialogs != nullptr && dialogs->isDialogInProgress()) {
    dialogs->removeDialog();
  }
  disposeIntro();
  ChangeScreenEvent event(ChangeScreenEvent::CHANGE_SCREEN, 0);
  GameDispatcher::dispatch(event);
  exitESCPopup();
}

void UmbrakorMobile::closeApp(bool save) {
  // Progress is saved before the host is asked to quit; onExit saves again if the EXITING event
  // arrives.
  if (save && model().states() != nullptr) model().states()->save();
  if (_escPopup) _escPopup->dispose();
  stageRoot()->host().requestQuit();
}

}  // namespace umbrakor::game
