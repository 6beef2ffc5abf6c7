/*
 * Runs a single fade through one shared state, so at most one is under way in the whole process.
 * `show` clears the previous fade, stores the new settings and starts a tween; its completion
 * calls the black callback and normally goes on to `hide`, whose own completion removes the
 * rectangle and calls the finish callback. Starting or ending a fade raises a serial number, and
 * tween completions compare against it, so a late completion of an older fade does nothing.
 */
#include "game/utils/Blackout.h"

#include <utility>

#include "game/interfaces/IModel.h"
#include "game/interfaces/IWinieta.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/params/ScreenSize.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {

// The container is held weakly, so a running fade does not keep it alive; code that uses it must
// lock it and cope with null.
struct State {
  std::shared_ptr<runtime::Shape> rect;
  std::weak_ptr<runtime::DisplayObjectContainer> container;
  Blackout::Callback onBlack;
  Blackout::Callback onFinish;
  double time = 1;
  bool autoHide = true;
  bool wholeContainer = false;
  /// Counts the fades, so a tween of a fade that was cut off finds it is not current.
  unsigned serial = 0;
};

State& state() {
  static State s;
  return s;
}

// The default area: the design area under the normal vignette, the visible area otherwise.
runtime::Rectangle defaultArea(double width, double height, double x, double y) {
  const IModel* model = GameParams::model;
  const bool normal = model != nullptr && model->winieta() != nullptr &&
                      model->winieta()->state() == GameStates::WINIETA_STATE_NORMAL;
  const Rect visible = ScreenSize::visibleScreenSize.value_or(
      Rect{0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT});
  // Each value is defaulted separately: a width of 300 with a height of -1 keeps 300 and fills in
  // only the height. Zero counts as given, and y has no default here.
  if (width < 0) width = normal ? ScreenSize::width : visible.width;
  if (height < 0) height = normal ? ScreenSize::height : visible.height;
  if (std::isnan(x)) x = normal ? 0 : visible.x;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
          static_cast<float>(height)};
}

// Picks what the alpha tween acts on. It can be null in whole-container mode once the container
// has been destroyed.
std::shared_ptr<runtime::DisplayObject> fadingObject() {
  State& s = state();
  if (s.wholeContainer) return s.container.lock();
  return s.rect;
}

}  // namespace

// Drops both callbacks uncalled and raises the serial, so completions still pending from the old
// fade are ignored.
void Blackout::endAtOnce() {
  State& s = state();
  s.onBlack = nullptr;
  s.onFinish = nullptr;
  ++s.serial;
  if (s.rect) {
    runtime::Tween::killTweensOf(*s.rect);
    if (auto* parent = s.rect->parent()) parent->removeChild(*s.rect);
    s.rect.reset();
  }
  if (auto container = s.container.lock()) runtime::Tween::killTweensOf(*container);
  s.container.reset();
}

void Blackout::show(const std::shared_ptr<runtime::DisplayObjectContainer>& container,
                    Callback onBlack, Callback onFinish, double time, double width, double height,
                    bool autoHide, bool animateFullContainer, double x, double y, unsigned color,
                    double alpha) {
  endAtOnce();
  if (!container) return;
  State& s = state();
  s.container = container;
  s.onBlack = std::move(onBlack);
  s.onFinish = std::move(onFinish);
  s.time = std::isnan(time) ? 1.0 : time;
  s.autoHide = autoHide;
  s.wholeContainer = animateFullContainer;
  s.rect = std::make_shared<runtime::Shape>();
  s.rect->addRect(defaultArea(width, height, x, y), color);
  container->addChild(s.rect);
  // Needs the container, mode and rectangle stored above, because the target is chosen from the
  // shared state.
  const auto target = fadingObject();
  target->setAlpha(0);
  const unsigned serial = s.serial;
  runtime::TweenOptions options;
  options.ease = runtime::Ease::QuadOut;
  options.onComplete = [serial] {
    if (state().serial == serial) fadeInComplete();
  };
  runtime::Tween::to(target, s.time, {{runtime::TweenProperty::Alpha, static_cast<float>(alpha)}},
                     options);
}

void Blackout::fadeInComplete() {
  State& s = state();
  // The callback is taken out of the state before it runs, because it may itself call `show`,
  // which overwrites the stored one.
  auto onBlack = std::exchange(s.onBlack, nullptr);
  const unsigned serial = s.serial;
  if (onBlack) onBlack();
  // If the callback started or hid a fade, the serial has moved on and the automatic hide is
  // skipped; otherwise it would fade out the new one.
  if (state().serial == serial && s.autoHide) hide(s.time);
}

bool Blackout::hide(double time) {
  State& s = state();
  if (!s.rect) return false;
  if (time < 0) time = s.time;
  const auto target = fadingObject();
  if (!target) return false;
  runtime::Tween::killTweensOf(*target);
  // Called during the fade-in, this makes its completion stale: the black callback is never run,
  // while the finish callback still follows the fade-out.
  const unsigned serial = ++s.serial;
  runtime::TweenOptions options;
  options.ease = s.wholeContainer ? runtime::Ease::QuadOut : runtime::Ease::SineIn;
  options.onComplete = [serial] {
    if (state().serial == serial) fadeOutComplete();
  };
  runtime::Tween::to(target, time, {{runtime::TweenProperty::Alpha, 0.0F}}, options);
  return true;
}

void Blackout::fadeOutComplete() {
  State& s = state();
  if (s.rect) {
    if (auto* parent = s.rect->parent()) parent->removeChild(*s.rect);
    s.rect.reset();
  }
  if (auto container = s.container.lock()) runtime::Tween::killTweensOf(*container);
  s.container.reset();
  s.onBlack = nullptr;
  // The state is emptied before the callback runs, so a `show` made from inside it starts cleanly
  // and nothing afterwards wipes its settings.
  auto onFinish = std::exchange(s.onFinish, nullptr);
  ++s.serial;
  if (onFinish) onFinish();
}

std::shared_ptr<runtime::Shape> Blackout::blackClip() { return state().rect; }

void Blackout::resetForTests() { endAtOnce(); }

}  // namespace umbrakor::game
