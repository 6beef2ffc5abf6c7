/*
 * Runs the winch close-up as a chain of steps, each started by the one before. A tap first fits
 * the crank; a later tap, once the stored wagon state is finished, turns it. The turn waits out a
 * delay, raises a blackout, loads the animation under the black and plays it. The end of the black
 * and the arrival of the animation may come in either order, so _blackGone and the state of
 * _animation decide which side starts playback or closes the close-up. Callbacks that can outlive
 * the object check its life token before they touch it.
 */
#include "game/view/screens/screen_40/S40z01_Kolowrotek.h"

#include "game/control/FrameTicker.h"
#include "game/events/GameDispatcher.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/StockMap.h"
#include "game/utils/Blackout.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/LaterStates.h"

namespace umbrakor::game {

namespace {
constexpr double DELAY = 1.0;
constexpr double FADE = 0.5;
const char* const TURNING_PARTS[] = {"lina", "kolo", "wiertlo"};
}  // namespace

S40z01_Kolowrotek::S40z01_Kolowrotek() { setUp(); }

S40z01_Kolowrotek::S40z01_Kolowrotek(const runtime::ClipInit& init) : ScreenCore(init) { setUp(); }

// The ticker is handed a raw pointer to this object, so the object must be off its list before it
// goes, even if dispose() was never called.
S40z01_Kolowrotek::~S40z01_Kolowrotek() { listen(false); }

void S40z01_Kolowrotek::setUp() {
  _button = childAs<CoreTapButton>("kolowrotek_btn");
  if (_button) _button->setNeedsFullConfig(false);
  _reel = childAs<runtime::MovieClip>("kolowrotek");
  if (_reel) _crank = _reel->childAs<runtime::MovieClip>("wajcha");
}

void S40z01_Kolowrotek::start() {
  // No plans clip: the close-up is drawn whole.
  if (_button) _button->onTapFunction = [this](CoreTapButton&) { reelTapped(); };
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states != nullptr) {
    // Both flags come from the stored game state, so a crank fitted on an earlier visit is shown
    // in place at once.
    _wajchaInPlace = states->wasStockUsed(StockMap::WAJCHA);
    _wagonikFinished = states->getScreenState("wagonik", WAGON_SCREEN) == LaterStates::FINISHED;
  }
  if (_crank) _crank->setVisible(_wajchaInPlace);
  setTurning(false);
}

void S40z01_Kolowrotek::reelTapped() {
  if (_finished) return;
  auto* dialogs = _model != nullptr ? _model->dialogController() : nullptr;
  if (!_wajchaInPlace) {
    // Fitting uses up the whole tap: even with the wagon done, the turn needs another one.
    fitCrank();
    return;
  }
  if (_wagonikFinished) {
    turn();
    return;
  }
  if (_crank) _crank->gotoAndPlay("wobble");
  if (dialogs != nullptr) dialogs->showComment(std::string("wajcha_brak_kola"));
}

void S40z01_Kolowrotek::fitCrank() {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  auto* dialogs = _model != nullptr ? _model->dialogController() : nullptr;
  // -1 stands for no selected item and also for no state controller; both end in the "brakuje"
  // comment, while a wrong item gets "niePasuje".
  const int selected = states != nullptr ? states->stockSelectedID() : -1;
  if (selected != StockMap::WAJCHA) {
    if (dialogs != nullptr) {
      dialogs->showComment(std::string(selected == -1 ? "brakuje" : "niePasuje"), true);
    }
    return;
  }
  _wajchaInPlace = true;
  if (_crank) {
    _crank->setVisible(true);
    _crank->gotoAndPlay("show");
  }
  StockElementEvent used(StockElementEvent::ELEMENT_USED, StockMap::WAJCHA);
  GameDispatcher::dispatch(used);
  if (dialogs != nullptr) dialogs->showComment(std::string("wajcha_nakladam"));
}

void S40z01_Kolowrotek::turn() {
  // Set before anything else so that further taps cannot start a second delay and blackout. _model
  // is used untested from here on because _wagonikFinished can only have become true through it in
  // start().
  _finished = true;
  if (_crank) _crank->gotoAndPlay("rotate");
  setTurning(true);
  _delay = runtime::Timer::after(DELAY, lifeToken(), [this] { afterDelay(); });
  if (auto* screens = _model->screenController()) screens->setScreenBlocked(true);
  if (auto* navigation = _model->navigation()) navigation->setNavigationTransparency(0);
  if (auto* dialogs = _model->dialogController()) {
    dialogs->showComment(std::string("wajcha_zakrecona"));
  }
}

void S40z01_Kolowrotek::afterDelay() {
  _blackoutMode = "show";
  // The state is stored before the animation is even requested, so the turn counts as done whether
  // or not the clip loads.
  if (auto* states = _model->states()) {
    states->pushScreenState("animacja", Value(std::string(LaterStates::FINISHED)), SCREEN);
  }
  auto* screens = _model->screenController();
  auto layer = screens != nullptr ? screens->screenParent() : nullptr;
  // Without a screen layer the black lies over the close-up itself, so its steps still run.
  if (!layer) layer = std::static_pointer_cast<runtime::DisplayObjectContainer>(shared_from_this());
  const auto token = lifeToken();
  Blackout::show(
      layer,
      [this, token] {
        // The token must be tested first: if the object is gone, reading _disposed would touch
        // freed memory.
        if (!token.expired() && !_disposed) atBlack();
      },
      [this, token] {
        if (!token.expired() && !_disposed) blackGone();
      },
      FADE);
}

void S40z01_Kolowrotek::atBlack() {
  if (_crank) _crank->stop();
  setTurning(false);
  const auto token = lifeToken();
  _animation.load(
      ANIMATION,
      [this, token](const std::shared_ptr<runtime::MovieClip>& clip) {
        if (!token.expired() && !_disposed) animationArrived(clip);
      },
      [this, token] {
        // Without its animation the turn still ends: the close-up closes once the black is gone.
        if (token.expired() || _disposed) return;
        // A failure during the black does nothing here, because blackGone() then finds neither a
        // clip nor a load in progress and finishes. A failure after the black has to finish here,
        // as blackGone() has already run.
        if (_blackGone) finish();
      });
}

void S40z01_Kolowrotek::animationArrived(const std::shared_ptr<runtime::MovieClip>& clip) {
  auto* screens = _model->screenController();
  if (screens != nullptr) screens->removeScreenFromContainer(false);
  if (auto dummy = screens != nullptr ? screens->screenDummy() : nullptr) dummy->addChild(clip);
  // The clip is held on its first frame so that no part of it plays unseen under the black.
  clip->gotoAndStop(1);
  listen(true);
  // A late movie plays at once: the black it was meant to wait for has already gone.
  if (_blackGone) clip->play();
}

void S40z01_Kolowrotek::blackGone() {
  _blackGone = true;
  // With a clip ready, play it; with the load still running, do nothing and let animationArrived()
  // or the failure callback carry on; with neither, close now.
  if (const auto& clip = _animation.clip()) {
    clip->play();
  } else if (!_animation.loading()) {
    finish();
  }
}

void S40z01_Kolowrotek::frameUpdate() {
  if (!_animation.atEnd()) return;
  // Leaving the ticker before finish() keeps the next frame from closing the close-up again.
  listen(false);
  _animation.clip()->stop();
  finish();
}

void S40z01_Kolowrotek::finish() {
  // Lifts the block set in turn(). The navigation, made transparent there as well, comes back only
  // in dispose().
  if (auto* screens = _model->screenController()) screens->setScreenBlocked(false);
  ZoomScreenEvent hide(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
  GameDispatcher::dispatch(hide);
}

void S40z01_Kolowrotek::setTurning(bool turning) {
  if (!_reel) return;
  for (const char* name : TURNING_PARTS) {
    // Frame 1 is the resting picture and frame 2 the turning one; a part missing from the reel is
    // skipped.
    if (auto part = _reel->childAs<runtime::MovieClip>(name)) part->gotoAndStop(turning ? 2 : 1);
  }
}

void S40z01_Kolowrotek::listen(bool on) {
  // Repeated calls with the same value do nothing, so the destructor, dispose() and frameUpdate()
  // can each switch listening off without knowing who did it first.
  if (on == _listening) return;
  _listening = on;
  if (on) {
    FrameTicker::getInstance().addListener(this);
  } else {
    FrameTicker::getInstance().removeListener(this);
  }
}

void S40z01_Kolowrotek::dispose() {
  if (_disposed) return;
  // Raised before the clean-up so that a blackout or load callback arriving from now on returns
  // without acting.
  _disposed = true;
  if (_model != nullptr) {
    if (auto* navigation = _model->navigation()) navigation->setNavigationTransparency(1);
  }
  _delay.cancel();
  _animation.unload();
  listen(false);
  if (_button) {
    _button->onTapFunction = nullptr;
    _button->dispose();
  }
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
