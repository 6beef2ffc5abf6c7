/*
 * Runs the close-up as a drag loop between the stage, the stick and the saved state. start()
 * records the wicks and restores the flames; pressed() begins listening for pointer moves, and
 * each moveStep() places the stick and passes fire between its tip and a wick. lightCandle() saves
 * every new flame, and the last one leads through closeSoon() to the closing of the zoom.
 * released() ends the listening and lets the stick fall.
 */
#include "game/view/screens/screen_02/candles/S02z02_Candles.h"

#include <cmath>
#include <string>

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/screen_02/ChapelStates.h"
#include "game/view/screens/screen_02/candles/Stick.h"
#include "runtime/display/Stage.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
constexpr const char* kState = "candles";
constexpr const char* kGroup = "1";

std::string indexed(const char* prefix, int n) { return prefix + std::to_string(n); }
}  // namespace

S02z02_Candles::S02z02_Candles() { setUp(); }

S02z02_Candles::S02z02_Candles(const runtime::ClipInit& init) : ScreenCore(init) { setUp(); }

void S02z02_Candles::setUp() {
  _stick = childAs<Stick>("stick");
  // The drawn height is the floor: released() lets the stick fall back to it.
  if (_stick) _stickStartY = _stick->y();
}

std::shared_ptr<runtime::MovieClip> S02z02_Candles::flame(int candle) const {
  return childAs<runtime::MovieClip>(indexed("flame_", candle));
}

void S02z02_Candles::start() {
  ScreenCore::start();
  auto* parent = screenParent();
  _stage = parent != nullptr ? parent->stage() : nullptr;
  if (_model == nullptr || _model->states() == nullptr) return;
  const std::string state = ChapelStates::sanitized(
      _model->states()->getScreenState(kState, ChapelStates::SCREEN),
      [](const std::string& t) { return ChapelStates::isFlags(t, CANDLES_COUNT); });
  // This comes before the finished check, so the wicks answer taps in a finished scene too. Candle
  // n is kept at index n - 1, here and in _candlesLit.
  for (int n = 1; n <= CANDLES_COUNT; ++n) {
    auto point = childAs<CoreTapButton>(indexed("point_", n));
    if (!point) continue;
    _points.at(static_cast<std::size_t>(n - 1)) = Point{point->x(), point->y()};
    point->setId(n);
    point->onTapFunction = [this](CoreTapButton& p) { wickTapped(p); };
  }
  if (state == ChapelStates::FINISHED) {
    // The flames burn as drawn, and every wick reports its candle burning.
    _candlesLit.fill(1);
    if (_stick) _stick->setEnabled(false);
    return;
  }
  if (_stick) {
    _stick->setEnabled(true);
    _stick->touchBegin = [this](ClickAndHold& s) { pressed(s); };
    _stick->touchEnd = [this](ClickAndHold& s) { released(s); };
  }
  // With an empty state only candle 1 burns. A saved state overwrites the flags from the first on,
  // candle 1 included.
  _candlesLit.fill(0);
  _candlesLit.at(0) = 1;
  for (std::size_t i = 0; i < state.size() && i < _candlesLit.size(); ++i) {
    _candlesLit.at(i) = state.at(i) == '1' ? 1 : 0;
  }
  for (int n = 1; n <= CANDLES_COUNT; ++n) {
    auto f = flame(n);
    if (!f) continue;
    if (lit(n)) {
      f->gotoAndPlay("pali");
      f->setVisible(true);
    } else {
      f->stop();
      f->setVisible(false);
    }
  }
}

void S02z02_Candles::wickTapped(CoreTapButton& point) {
  if (_model == nullptr) return;
  if (auto* dialogs = _model->dialogController()) {
    dialogs->showComment(std::string(lit(point.id()) ? "swieczka_pali" : "swieczka_nie_pali"));
  }
}

void S02z02_Candles::pressed(ClickAndHold& /*stick*/) {
  if (!_stick) return;
  // Moves are heard on the stage, so the drag goes on when the pointer leaves the stick. The flag
  // keeps a second press from registering twice.
  if (_stage != nullptr && !_listening) {
    _stage->addEventListener(InteractiveParams::MOVE, this, &S02z02_Candles::onPointerMove);
    _listening = true;
  }
  // A stick caught in mid-fall must lose its tween, which would otherwise go on pulling it to the
  // floor against the pointer.
  runtime::Tween::killTweensOf(*_stick);
  _stick->up();
  if (!_dragRect) {
    const Rect visible = ScreenSize::visibleScreenSize.value_or(
        Rect{0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT});
    const double height = std::isnan(ScreenSize::scaledHeight) ? ScreenSize::DEFAULT_HEIGHT
                                                               : ScreenSize::scaledHeight;
    // Worked out at the first press and kept until dispose(). With visible.x 0, a visible width of
    // 1000 and a height of 750, x runs from 90 to 955 and y from 200 to 700.
    _dragRect = Rect{visible.x + 90, 200, visible.width - 135, height - 250};
  }
  // Brings the stick to the pointer at once, without waiting for the first move.
  moveStep();
}

void S02z02_Candles::onPointerMove(runtime::Event& /*event*/) { moveStep(); }

void S02z02_Candles::moveStep() {
  auto* reference = GameParams::mouseReference(this);
  auto* stage = runtime::Stage::current();
  if (reference == nullptr || stage == nullptr || !_stick || !_dragRect) return;
  const auto local = reference->globalToLocal(stage->pointer());
  const Rect& area = *_dragRect;
  const double x = std::clamp(static_cast<double>(local.x), area.x, area.x + area.width);
  const double y = std::clamp(static_cast<double>(local.y), area.y, area.y + area.height);
  _stickPosition = Point{x, y};
  _stick->setX(static_cast<float>(x));
  _stick->setY(static_cast<float>(y));
  // The flame point is relative to the stick, so the stick's position is added. pressed() calls
  // up() before the first step, which gives the stick its chance to read that point.
  const Point tip{_stick->flamePoint().x + x, _stick->flamePoint().y + y};
  for (int n = 1; n <= CANDLES_COUNT; ++n) {
    const Point wick = _points.at(static_cast<std::size_t>(n - 1));
    // A tip 60 across and 80 down from a wick is exactly 100 away and still counts as touching
    // with the default radius.
    if (std::hypot(wick.x - tip.x, wick.y - tip.y) > _radius) continue;
    if (!lit(n) && _stick->isLitUp) {
      lightCandle(n);
    } else if (lit(n) && !_stick->isLitUp) {
      _stick->lightUp();
    }
    // The first wick in reach, by number and not by nearness, settles the step, so one move lights
    // at most one candle or the stick, never both.
    return;
  }
}

void S02z02_Candles::lightCandle(int candle) {
  _candlesLit.at(static_cast<std::size_t>(candle - 1)) = 1;
  if (auto f = flame(candle)) {
    f->gotoAndPlay("rozpal");
    f->setVisible(true);
  }
  std::string state;
  bool all = true;
  // The whole row is written anew each time: with only candles 1 and 3 burning the text is
  // "10100000000", which start() reads back by index.
  for (const int flag : _candlesLit) {
    state += flag == 1 ? '1' : '0';
    all = all && flag == 1;
  }
  if (all) {
    // The finished marker replaces the eleven flags, and start() tests for it before reading any
    // flags.
    state = ChapelStates::FINISHED;
    closeSoon();
  }
  if (_model != nullptr && _model->states() != nullptr) {
    _model->states()->pushScreenState(kState, Value(state), ChapelStates::SCREEN);
  }
}

// Waits one second so the last flame is seen, then shows the comment; the zoom is hidden from the
// callback handed to that comment, not by the timer itself.
void S02z02_Candles::closeSoon() {
  _timer = runtime::Timer::after(1.0, _timers->lifeToken(), [this] {
    if (_model == nullptr || _model->dialogController() == nullptr) return;
    _model->dialogController()->showComment(std::string("swieczki_zapalone"), false, [] {
      ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
      GameDispatcher::dispatch(event);
    });
  });
}

void S02z02_Candles::released(ClickAndHold& /*stick*/) {
  stopListening();
  if (!_stick) return;
  // The span equals the height of the drag area, so the fall lasts from 0.1 s at the floor to
  // about 0.5 s across the whole span. With a height of 750, a start at 700 and a release at 450,
  // it takes 0.1 + 0.4 * 250 / 500 = 0.3 s.
  const double span = (std::isnan(ScreenSize::scaledHeight) ? ScreenSize::DEFAULT_HEIGHT
                                                            : ScreenSize::scaledHeight) -
                      250;
  const double seconds = 0.1 + 0.4 * std::abs(_stickStartY - _stick->y()) / span;
  runtime::TweenOptions options;
  options.ease = runtime::Ease::SineIn;
  options.owner = lifeToken();
  // The stick goes out on landing, not on release. It can light nothing on the way down, as moves
  // are no longer heard.
  options.onComplete = [this] {
    S::play("02_drewienko_upada", kGroup);
    if (_stick) _stick->down();
  };
  runtime::Tween::to(_stick, seconds,
                     {{runtime::TweenProperty::Y, static_cast<float>(_stickStartY)}}, options);
}

void S02z02_Candles::stopListening() {
  if (_stage != nullptr && _listening) {
    _stage->removeEventListener(InteractiveParams::MOVE, this, &S02z02_Candles::onPointerMove);
  }
  _listening = false;
}

void S02z02_Candles::dispose() {
  if (_stick) {
    runtime::Tween::killTweensOf(*_stick);
    _stick->destroy();
  }
  stopListening();
  _timer.cancel();
  // Replacing the owner ends the lifetime the close timer was tied to, while this object may live
  // on and be started again.
  _timers = std::make_unique<runtime::LifetimeOwner>();
  // Cleared so that the next first press measures the screen afresh.
  _dragRect.reset();
  _stickPosition.reset();
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
