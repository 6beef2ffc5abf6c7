/*
 * Runs the ring puzzle from setting the eyes to closing after the choice. Eye taps fill _state,
 * and "111" lets the rings turn; each release works out _position (0 bad, 1 good, -1 neither), and
 * the button that matches it calls choose. From there the steps follow through callbacks:
 * atBlackShow loads the animation, blackShowGone plays it, frameUpdate waits for its end,
 * atBlackHide unloads it and done asks for the close-up to be hidden. _blackoutMode tells
 * blackShowGone whether there is something to play.
 */
#include "game/view/screens/screen_27/S27z01_Mechanizm.h"

#include <cmath>

#include "game/S.h"
#include "game/control/FrameTicker.h"
#include "game/events/GameDispatcher.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IGameCenterController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/AchievementMap.h"
#include "game/params/GameParams.h"
#include "game/params/StockMap.h"
#include "game/utils/Blackout.h"
#include "game/view/buttons/ClickAndHold.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/LaterStates.h"
#include "game/view/screens/screen_27/RingSnap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
constexpr double FADE = 0.5;
constexpr double NUDGE_TIME = 0.25;
constexpr double SNAP_TIME = 0.3;
// In degrees: after the first move of a drag, a move must turn the ring by more than this to
// sound.
constexpr double TURN_SOUND_STEP = 3;
// NAN marks a ring that keeps the rotation it was drawn with, here the third.
constexpr std::array<double, 3> START_ROTATION = {120, -45, NAN};
constexpr std::array<double, 3> NUDGE = {5, -5, 5};
const char* const TURN_SOUND = "27_przesuwam_kolem_zoom";
const char* const GROUP = "1";
}  // namespace

S27z01_Mechanizm::S27z01_Mechanizm() { construct(); }

S27z01_Mechanizm::S27z01_Mechanizm(const runtime::ClipInit& init) : ClipBox(init) { construct(); }

// Both calls do nothing when their flag is already off, so they may follow dispose.
S27z01_Mechanizm::~S27z01_Mechanizm() {
  removeStageListeners();
  listenFrames(false);
}

void S27z01_Mechanizm::construct() {
  // The close-up's own clip: no entry of its own in the screens description.
  setNeedsFullConfig(false);
}

// The clip's own model comes first, the global one second; both may be null, so callers check the
// result.
IModel* S27z01_Mechanizm::game() const { return model() != nullptr ? model() : GameParams::model; }

std::function<void()> S27z01_Mechanizm::guarded(void (S27z01_Mechanizm::*step)()) {
  // A fade or a load that outlives the close-up calls back into nothing.
  return [this, token = lifeToken(), step] {
    // The token must be tested first: _isDisposed may be read only while the object is still
    // alive.
    if (!token.expired() && !_isDisposed) (this->*step)();
  };
}

void S27z01_Mechanizm::onAddedToStage() {
  ClipBox::onAddedToStage();
  if (!_isSetUp && !_isDisposed) setUp();
}

// Leaving the stage is final: _isDisposed stays set, so adding the clip again does not set it up a
// second time.
void S27z01_Mechanizm::onRemovedFromStage() {
  removeStageListeners();
  dispose();
  ClipBox::onRemovedFromStage();
}

void S27z01_Mechanizm::setUp() {
  _isSetUp = true;
  auto* states = game() != nullptr ? game()->states() : nullptr;
  _state = states != nullptr
               ? LaterStates::flagsOrEmpty(states->getScreenState("state", SCREEN), RINGS, true)
               : std::string();
  for (int k = 0; k < RINGS; ++k) {
    auto ring = childAs<CoreTapButton>("okrag_" + std::to_string(k + 1));
    if (!ring) continue;
    ring->setId(k + 1);
    if (!std::isnan(START_ROTATION.at(static_cast<std::size_t>(k)))) {
      ring->setRotation(static_cast<float>(START_ROTATION.at(static_cast<std::size_t>(k))));
    }
    ring->onTapFunction = [this](CoreTapButton& r) { ringGrabbed(r); };
    _rings.at(static_cast<std::size_t>(k)) = ring;
  }
  // The eyes are children of the third ring, so they turn and hide with it.
  if (const auto& third = _rings.back()) {
    for (int k = 0; k < RINGS; ++k) {
      auto eye = third->childAs<CoreTapButton>("oko_" + std::to_string(k + 1));
      if (!eye) continue;
      eye->setId(k + 1);
      // Without this a tap on an eye would reach the ring beneath it as well.
      eye->propagateEvents = false;
      eye->bubbles = false;
      eye->onTapFunction = [this](CoreTapButton& e) { eyeTapped(e); };
      _eyes.at(static_cast<std::size_t>(k)) = eye;
    }
  }
  _bad = childAs<ClickAndHold>("zly_btn");
  _good = childAs<ClickAndHold>("dobry_btn");
  // The choice numbers are those of RingSnap::position, so buttonPressed can compare them directly
  // with _position.
  for (const int choice : {0, 1}) {
    const auto& button = choice == 0 ? _bad : _good;
    if (!button) continue;
    button->autoAnimate = false;
    button->touchBegin = [this, choice](ClickAndHold& b) { buttonPressed(b, choice); };
    button->touchEnd = [](ClickAndHold& b) { b.gotoAndStop(1); };
  }
  // An empty state has no flags for the indexing below, so it has to leave here.
  if (_state.empty() || _state == LaterStates::FINISHED) return;
  for (std::size_t i = 0; i < _eyes.size(); ++i) {
    if (_eyes.at(i) && _state.at(i) == '1') {
      _eyes.at(i)->gotoAndStop(2);
      _eyes.at(i)->setEnabled(false);
    }
  }
  // A restored "111" makes the rings ready without the nudge and comment that eyeTapped gives when
  // the last eye goes in.
  if (_state == "111") setRingsOnPress(true);
}

// A drag follows the pointer from press to release, so once the eyes are in the rings must answer
// to the press and not to the finished click.
void S27z01_Mechanizm::setRingsOnPress(bool onPress) {
  for (const auto& ring : _rings) {
    if (ring) ring->setInteractOnClick(!onPress);
  }
}

void S27z01_Mechanizm::comment(const std::string& name, bool global) {
  if (auto* dialogs = game() != nullptr ? game()->dialogController() : nullptr) {
    dialogs->showComment(name, global);
  }
}

void S27z01_Mechanizm::eyeTapped(CoreTapButton& eye) {
  auto* states = game() != nullptr ? game()->states() : nullptr;
  if (states == nullptr) return;
  const int selected = states->stockSelectedID();
  if (selected != StockMap::RUBINOWE_OKO) {
    // -1 means that nothing is selected; any other id is an item that does not fit.
    comment(selected == -1 ? "brakuje" : "niePasuje", true);
    return;
  }
  eye.gotoAndStop(2);
  eye.setEnabled(false);
  _state.clear();
  // The text is rebuilt from the eyes, so the tapped one must be disabled first. With eyes 1 and 3
  // set it reads "101"; an eye missing from the drawing counts as '0'.
  for (const auto& e : _eyes) _state += (e && !e->enabled()) ? '1' : '0';
  StockElementEvent used(StockElementEvent::ELEMENT_USED, StockMap::RUBINOWE_OKO);
  GameDispatcher::dispatch(used);
  states->pushScreenState("state", Value(_state), game()->getScreenVO(SCREEN));
  if (_state == "111") {
    setRingsOnPress(true);
    // A small turn, the middle ring against the other two, shows that the rings now move.
    for (std::size_t i = 0; i < _rings.size(); ++i) {
      const auto& ring = _rings.at(i);
      if (!ring) continue;
      runtime::Tween::to(
          ring, NUDGE_TIME,
          {{runtime::TweenProperty::Rotation, static_cast<float>(ring->rotation() + NUDGE.at(i))}},
          {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
    }
    comment("kregi_aktywne");
  }
  S::play("27_wkladam_czerwone_oko_zoom", GROUP);
}

double S27z01_Mechanizm::pointerAngle(const CoreTapButton& ring) const {
  const auto pointer = mousePosition();
  return RingSnap::pointerAngle(ring.x(), ring.y(), pointer.x, pointer.y);
}

// Starts a drag. The rotation and the pointer's angle at this moment are the base from which
// onStageMove works out each new rotation, so neither changes until the next grab.
void S27z01_Mechanizm::ringGrabbed(CoreTapButton& ring) {
  if (_isDragging) return;
  if (_state != "111") {
    comment("kregi_nieaktywne");
    return;
  }
  // A nudge or snap still running would go on setting the rotation against the drag. It is stopped
  // before _startRotation is read.
  runtime::Tween::killTweensOf(ring);
  if (auto* stage = runtime::Stage::current(); stage != nullptr && !_listeningStage) {
    stage->addEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &S27z01_Mechanizm::onStageMove);
    stage->addEventListener(runtime::MouseEvent::MOUSE_UP, this, &S27z01_Mechanizm::onStageUp);
    _listeningStage = true;
  }
  // The handler gets a reference; the matching shared pointer keeps the ring alive during the
  // drag.
  for (const auto& r : _rings) {
    if (r.get() == &ring) _currentDragged = r;
  }
  _isDragging = true;
  _wasMoved = false;
  _startRotation = RingSnap::normalized(ring.rotation());
  _startAngle = pointerAngle(ring);
  clearLight();
}

// Takes back what alignmentShown lit. Eyes return to frame 2, the set pose, and not to 1; that is
// right because a grab gets this far only with all the eyes in.
void S27z01_Mechanizm::clearLight() {
  for (std::size_t i = 0; i < 2; ++i) {
    if (_rings.at(i)) _rings.at(i)->gotoAndStop(1);
  }
  for (const auto& eye : _eyes) {
    if (eye) eye->gotoAndStop(2);
  }
  if (_bad) _bad->gotoAndStop(1);
  if (_good) _good->gotoAndStop(1);
}

void S27z01_Mechanizm::onStageMove(runtime::Event& /*event*/) {
  const auto ring = _currentDragged;
  if (!_isDragging || !ring) return;
  _currentAngle = pointerAngle(*ring);
  // Both wraps are needed at the zero mark: a pointer going from 10 to 350 gives -20, then 340;
  // with a start rotation of 30 the sum is 370, which becomes 10, twenty degrees back.
  double d = _currentAngle - _startAngle;
  if (d < 0) d += 360;
  double rotation = _startRotation + d;
  if (rotation > 360) rotation -= 360;
  const double present = RingSnap::normalized(ring->rotation());
  if (std::abs(rotation - present) > TURN_SOUND_STEP || !_wasMoved) S::play(TURN_SOUND, GROUP);
  ring->setRotation(static_cast<float>(rotation));
  _wasMoved = true;
}

void S27z01_Mechanizm::onStageUp(runtime::Event& /*event*/) {
  removeStageListeners();
  // Copied before the reset below, as the rest of the method still needs the ring.
  const auto ring = _currentDragged;
  _isDragging = false;
  _currentDragged.reset();
  _wasMoved = false;
  if (!ring) return;
  const auto drop = RingSnap::drop(ring->rotation());
  // The mark stays in the ring's params between drags, so the marks of the other two rings still
  // count when this one is dropped.
  ring->params()["pos"] = static_cast<double>(drop.pos);
  std::array<std::optional<int>, RINGS> drops{};
  for (std::size_t i = 0; i < _rings.size(); ++i) {
    if (!_rings.at(i)) continue;
    const auto& params = _rings.at(i)->params();
    // A ring never dropped has no "pos" and leaves its slot empty, so the three cannot agree yet.
    if (params.contains("pos")) drops.at(i) = static_cast<int>(recordNumber(params, "pos", -1));
  }
  // Set before the snap starts, because alignmentShown reads it when the tween completes.
  _position = RingSnap::position(drops);
  if (drop.pos == -1) return;
  if (drop.correction == 0) {
    alignmentShown();
    return;
  }
  // The correction is a turn, not an angle, so it may be added to a rotation outside 0 to 360:
  // -100 counts as 260, needs 10 and ends at -90, which is the 270 mark.
  const double target = ring->rotation() + drop.correction;
  // The time grows with the distance, so snaps run at one average speed: 10 degrees take 0.15
  // seconds, and nearly 20 take nearly 0.3.
  runtime::Tween::to(ring, SNAP_TIME * std::abs(drop.correction) / RingSnap::SNAP,
                     {{runtime::TweenProperty::Rotation, static_cast<float>(target)}},
                     {.ease = runtime::Ease::QuadOut,
                      .onComplete = guarded(&S27z01_Mechanizm::alignmentShown),
                      .owner = lifeToken()});
  S::play(TURN_SOUND, GROUP);
}

void S27z01_Mechanizm::removeStageListeners() {
  if (!_listeningStage) return;
  // Cleared first, so the calls from the release, the removal, dispose and the destructor take the
  // listeners off once.
  _listeningStage = false;
  if (auto* stage = runtime::Stage::current()) {
    stage->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, this,
                               &S27z01_Mechanizm::onStageMove);
    stage->removeEventListener(runtime::MouseEvent::MOUSE_UP, this, &S27z01_Mechanizm::onStageUp);
  }
}

void S27z01_Mechanizm::alignmentShown() {
  // Each snap to a mark ends here, but nothing lights until all three rings lie at the same one.
  if (_position == -1 || _state != "111") return;
  for (std::size_t i = 0; i < 2; ++i) {
    if (_rings.at(i)) _rings.at(i)->gotoAndStop(2);
  }
  for (const auto& eye : _eyes) {
    if (eye) eye->gotoAndStop(3);
  }
  const auto& lit = _position == 0 ? _bad : _good;
  if (lit) lit->gotoAndStop(2);
  S::play("27_blysk_kolo_jedna_linia", GROUP);
}

void S27z01_Mechanizm::buttonPressed(ClickAndHold& button, int choice) {
  button.gotoAndStop("wcisniety");
  if (_state == "111" && _position == choice) {
    choose();
  } else {
    comment("przyciski_nieaktywne");
  }
  S::play("27_przycisk_zagadka", GROUP);
}

// Rings and buttons are disabled before anything else, so no second choice can start during the
// fade.
void S27z01_Mechanizm::choose() {
  for (const auto& ring : _rings) {
    if (ring) ring->setEnabled(false);
  }
  if (_bad) _bad->setEnabled(false);
  if (_good) _good->setEnabled(false);
  _blackoutMode = "show";
  _state = LaterStates::FINISHED;
  auto* model = game();
  if (model == nullptr) return;
  if (auto* states = model->states()) {
    // The choice and the finished state are saved before the animation is loaded, so they stand
    // even if the close-up goes away in the middle of it.
    states->conditionMet(CHOICE, Value(std::to_string(_position)));
    states->pushScreenState("state", Value(_state), model->getScreenVO(SCREEN));
  }
  if (auto* navigation = model->navigation()) navigation->setNavigationTransparency(0);
  Blackout::show(fadeLayer(), guarded(&S27z01_Mechanizm::atBlackShow),
                 guarded(&S27z01_Mechanizm::blackShowGone), FADE, -1, -1, false);
}

ContainerPtr S27z01_Mechanizm::fadeLayer() {
  auto* screens = game() != nullptr ? game()->screenController() : nullptr;
  if (auto layer = screens != nullptr ? screens->screenParent() : nullptr) return layer;
  // Without a screen layer the black lies over the close-up itself, so its steps still run.
  return std::static_pointer_cast<runtime::DisplayObjectContainer>(shared());
}

void S27z01_Mechanizm::atBlackShow() {
  // guarded wraps only steps without arguments, so the load's callbacks make the same check by
  // hand.
  const auto token = lifeToken();
  _animation.load(
      _position == 0 ? BAD_ANIMATION : GOOD_ANIMATION,
      [this, token](const std::shared_ptr<runtime::MovieClip>& clip) {
        if (!token.expired() && !_isDisposed) animationArrived(clip);
      },
      [this, token] {
        // A missing animation is passed over: the choice stands and the close-up still closes.
        if (token.expired() || _isDisposed) return;
        _blackoutMode = "hide";
        Blackout::hide(FADE);
      });
}

// The controls are swapped for the clip while the screen is still black, and the clip waits on
// frame 1 until blackShowGone plays it.
void S27z01_Mechanizm::animationArrived(const std::shared_ptr<runtime::MovieClip>& clip) {
  setControlsVisible(false);
  addChild(clip);
  clip->gotoAndStop(1);
  S::play("27_wciskam_przycisk_feedback", GROUP);
  Blackout::hide(FADE);
}

// Reached when the first black has gone. After a failed load the mode is "hide", and the run goes
// straight to done.
void S27z01_Mechanizm::blackShowGone() {
  if (_blackoutMode == "hide" || !_animation.clip()) {
    done();
    return;
  }
  listenFrames(true);
  _animation.clip()->play();
}

void S27z01_Mechanizm::frameUpdate() {
  if (!_animation.atEnd()) return;
  // Listening stops before the fade begins; otherwise each further tick at the last frame would
  // start another.
  listenFrames(false);
  _animation.clip()->stop();
  _blackoutMode = "hide";
  Blackout::show(fadeLayer(), guarded(&S27z01_Mechanizm::atBlackHide),
                 guarded(&S27z01_Mechanizm::done), FADE);
}

// Runs under the second black, so neither the clip's removal nor the controls' return is seen.
void S27z01_Mechanizm::atBlackHide() {
  _animation.unload();
  setControlsVisible(true);
}

void S27z01_Mechanizm::done() {
  auto* model = game();
  if (model == nullptr) return;
  if (auto* dialogs = model->dialogController()) {
    // With a dialog controller the hide event is left to the comment's callback; without one it is
    // sent at once. The callback captures nothing, so it needs no life check.
    dialogs->showComment(std::string("wybor_dokonany"), false, [] {
      ZoomScreenEvent hide(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
      GameDispatcher::dispatch(hide);
    });
  } else {
    ZoomScreenEvent hide(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
    GameDispatcher::dispatch(hide);
  }
  if (auto* navigation = model->navigation()) navigation->setNavigationTransparency(1);
  if (auto* achievements = model->gameCenterController()) {
    achievements->saveAchievement(_position == 0 ? AchievementMap::ACH_05_SPIDER_FOOD
                                                 : AchievementMap::ACH_06_HELPING_HAND);
  }
}

void S27z01_Mechanizm::setControlsVisible(bool visible) {
  for (const auto& ring : _rings) {
    if (ring) ring->setVisible(visible);
  }
  if (_bad) _bad->setVisible(visible);
  if (_good) _good->setVisible(visible);
}

void S27z01_Mechanizm::listenFrames(bool on) {
  // Keeps the listener from being added twice or removed when it is not there.
  if (on == _listeningFrames) return;
  _listeningFrames = on;
  if (on) {
    FrameTicker::getInstance().addListener(this);
  } else {
    FrameTicker::getInstance().removeListener(this);
  }
}

void S27z01_Mechanizm::dispose() {
  if (_isDisposed) return;
  // Set before the work, so a nested call returns at once and guarded steps do nothing from here
  // on.
  _isDisposed = true;
  removeStageListeners();
  listenFrames(false);
  // These handlers capture this directly, without a life token, so they are cleared in case a
  // button outlives the close-up.
  for (const auto& ring : _rings) {
    if (ring) ring->onTapFunction = nullptr;
  }
  for (const auto& eye : _eyes) {
    if (eye) eye->onTapFunction = nullptr;
  }
  for (const auto& button : {_bad, _good}) {
    if (!button) continue;
    button->touchBegin = nullptr;
    button->touchEnd = nullptr;
  }
  _animation.unload();
  ClipBox::dispose();
}

}  // namespace umbrakor::game
