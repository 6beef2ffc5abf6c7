/*
 * Keeps the interface buttons in slots and works out, for each game state, which of them are
 * children of the layer, where they stand and how they overlap. init() has to run first: it hooks
 * up the dispatcher, takes over the buttons, binds their taps and computes resting points. From
 * then on a state-update event runs updateState(), which writes the show flags and, unless the
 * state opts out, calls layout() to add the wanted buttons; removeHidden() then takes the others
 * off. Taps leave as events on the same dispatcher and are dropped when there is none.
 */
#include "game/view/components/NavigationContainer.h"

#include <cmath>

#include "game/events/GameEvent.h"
#include "game/events/GameSoundEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenVO.h"
#include "game/params/GameStates.h"
#include "game/params/ScreenSize.h"
#include "game/view/buttons/CoreTapButton.h"
#include "runtime/display/events/EventDispatcher.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {

// In the SCREEN state the bag and the notepad are kept off the screen with this id.
constexpr int DEMO_END_SCREEN = 4;

Rect visibleRect() {
  return ScreenSize::visibleScreenSize.value_or(
      Rect{0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT});
}

// A NaN size would carry through the sums below and turn button positions into NaN, so the default
// replaces it.
double scaledOr(double value, double fallback) { return std::isnan(value) ? fallback : value; }

// Cuts toward zero instead of rounding down: 10.7 becomes 10 and -10.7 becomes -10.
Point whole(double x, double y) { return {std::trunc(x), std::trunc(y)}; }

/// Makes a drawn button answer taps without an entry of the screens description.
void onTap(const std::shared_ptr<CoreButton>& button, std::function<void()> action) {
  // The cast also yields null for an absent button, so callers need no null check of their own.
  auto* tap = dynamic_cast<CoreTapButton*>(button.get());
  if (tap == nullptr) return;
  tap->setNeedsFullConfig(false);
  tap->onTapFunction = [action = std::move(action)](CoreTapButton& /*b*/) { action(); };
}

}  // namespace

// The buttons are taken over, while model and dispatcher are borrowed raw pointers that must
// outlive their use here. Either may be null: screen ids then read as -1, and no event is heard or
// sent.
void NavigationContainer::init(IModel* model, runtime::EventDispatcher* dispatcher, Buttons buttons,
                               bool active) {
  model_ = model;
  dispatcher_ = dispatcher;
  active_ = active;
  setMouseEnabled(false);
  if (dispatcher_) {
    dispatcher_->addEventListener(GameEvent::BLOCK_NAVIGATION, this, &NavigationContainer::onBlock);
    dispatcher_->addEventListener(GameEvent::UNBLOCK_NAVIGATION, this,
                                  &NavigationContainer::onUnblock);
    dispatcher_->addEventListener(GameEvent::UPDATE_NAVIGATION_STATE, this,
                                  &NavigationContainer::onUpdateState);
  }
  bag_.button = std::move(buttons.bag);
  notepad_.button = std::move(buttons.notepad);
  arrow_.button = std::move(buttons.arrow);
  options_.button = std::move(buttons.options);
  thumbs_.button = std::move(buttons.thumbs);
  // The layer lives for the whole run, so a raw pointer in the taps cannot dangle; the token
  // still guards a test that drops the layer first.
  auto token = lifeToken();
  onTap(arrow_.button, [this, token] {
    if (!token.expired()) closeZoom();
  });
  onTap(options_.button, [this, token] {
    if (!token.expired()) iosOptionsHandler();
  });
  onTap(thumbs_.button, [this, token] {
    if (!token.expired()) openIndex();
  });
  placeButtons();
}

// Gives each slot an off-screen start and a resting end. Button sizes are read here, so they must
// be final by now. The options button gets no points, because layout() computes its place afresh
// each time.
void NavigationContainer::placeButtons() {
  const Rect v = visibleRect();
  const double w = ScreenSize::width;
  const double sw = scaledOr(ScreenSize::scaledWidth, ScreenSize::DEFAULT_WIDTH);
  const double sh = scaledOr(ScreenSize::scaledHeight, ScreenSize::DEFAULT_HEIGHT);
  const double right = v.x + v.width;
  // Puts the bag 100 into the right margin if the margin is at least that wide, else 30 inside the
  // edge. With w = 1000, a right edge of 1000 gives 970 and one of 1200 gives 1100; at 1110 the
  // first result, 1100, is pulled back to 1080 by the next line.
  double xb = right - w < 100 ? w - 30 : w + 100;
  if (xb + 30 > right) xb = right - 30;
  // The notepad moves 100 into the left margin only when that margin is wider than 100.
  const double xn = v.x < -100 ? -100 : 0;
  auto set = [](Slot& slot, Point start, Point end) {
    slot.start = start;
    slot.end = end;
    moveTo(slot, start);
  };
  if (bag_.button) set(bag_, whole(xb, sh + 107), whole(xb, sh - 5));
  if (notepad_.button) {
    const double h = notepad_.button->height();
    set(notepad_, whole(xn, sh + h), whole(xn, sh - 5));
  }
  if (arrow_.button) {
    const double aw = arrow_.button->width();
    const double ah = arrow_.button->height();
    set(arrow_, whole((sw - aw) / 2, sh + ah), whole((sw - aw) / 2, sh - ah));
  }
  if (thumbs_.button) {
    const double tw = thumbs_.button->width();
    set(thumbs_, whole(w + 10, -10), whole(w - tw, 10));
  }
}

// ---- visibility and transparency --------------------------------------------------------------

void NavigationContainer::hideNavigation() {
  // Flips visibility alone; the show flags and the places on the layer stay as they are, so
  // showNavigation() can undo it without a new layout.
  for (Slot* slot : {&arrow_, &bag_, &notepad_}) {
    if (slot->button) slot->button->setVisible(false);
  }
}

void NavigationContainer::showNavigation() {
  for (Slot* slot : {&arrow_, &bag_, &notepad_}) {
    if (slot->button) slot->button->setVisible(true);
  }
}

// The arrow is affected only with `all`, the options button not at all. Enabling follows the
// target alpha at once, so a button fading to 0 is disabled before it has faded.
void NavigationContainer::setNavigationTransparency(double alpha, bool animation, bool all) {
  std::vector<Slot*> affected{&bag_, &notepad_};
  if (all) affected.push_back(&arrow_);
  for (Slot* slot : affected) {
    if (!slot->button) continue;
    fade(*slot, alpha, animation);
    slot->button->setEnabled(alpha != 0);
  }
}

void NavigationContainer::fade(const Slot& slot, double alpha, bool animation) {
  if (!animation) {
    slot.button->setAlpha(static_cast<float>(alpha));
    return;
  }
  // An earlier fade still running would keep writing alpha against the new one.
  runtime::Tween::killTweensOf(*slot.button);
  runtime::Tween::to(slot.button, TWEEN_TIME,
                     {{runtime::TweenProperty::Alpha, static_cast<float>(alpha)}},
                     {.ease = runtime::Ease::SineOut});
}

// ---- the state table ---------------------------------------------------------------------------

void NavigationContainer::updateState() {
  const int state = GameStates::state();
  currentState_ = state;
  // Cleared up front, so that only the states that name the notepad below can bring it back.
  setShow(notepad_, false);
  // Without a model or a current screen the id is -1, which counts as non-zero, so the options
  // button is wanted then.
  const bool optionsInScreen = masterScreenID() != 0;
  bool doLayout = true;
  switch (state) {
    case GameStates::MENU:
      setShow(arrow_, false);
      setShow(bag_, false);
      setShow(options_, false);
      break;
    case GameStates::SCREEN: {
      const bool end = screenID() == DEMO_END_SCREEN;
      setShow(arrow_, false);
      setShow(bag_, !end);
      setShow(notepad_, !end && notepadVisible_);
      setShow(options_, optionsInScreen);
      break;
    }
    case GameStates::ZOOM_SCREEN:
      setShow(arrow_, true);
      setShow(bag_, true);
      setShow(notepad_, notepadVisible_);
      setShow(options_, optionsInScreen);
      break;
    case GameStates::CUTSCENE:
      setShow(arrow_, false);
      setShow(bag_, true);
      setShow(options_, false);
      break;
    case GameStates::OPTIONS:
      setShow(arrow_, false);
      setShow(bag_, false);
      setShow(options_, false);
      // The flags change but the layer is left as it stands; buttons now unwanted come off at the
      // next state that does a layout.
      doLayout = false;
      break;
    // The arrow's flag is not set here and keeps the value of the previous state.
    case GameStates::CREDITS:
      setShow(bag_, false);
      setShow(options_, false);
      doLayout = false;
      break;
    case GameStates::INDEX:
      setShow(arrow_, false);
      setShow(bag_, false);
      setShow(options_, true);
      break;
    default:
      doLayout = false;
      break;
  }
  if (doLayout) layout();
}

// A slot without a button still records the flag, which is why the layout code tests the button as
// well.
void NavigationContainer::setShow(Slot& slot, bool value) {
  slot.show = value;
  if (slot.button) slot.button->setActive(value);
}

// The order of the calls sets the overlap: arrow at the bottom, then bag, notepad and options on
// top.
void NavigationContainer::layout() {
  if (arrow_.show && arrow_.button) {
    addChildAt(arrow_.button, 0);
    arrow_.button->setEnabled(true);
  }
  if (bag_.show) toTop(bag_);
  if (notepad_.show) toTop(notepad_);
  if (options_.show && options_.button) {
    // Recomputed on each layout, so the button follows a changed full-screen rectangle.
    moveTo(options_, optionsEnd());
    toTop(options_);
  }
  for (Slot* slot : {&notepad_, &arrow_, &bag_}) moveTo(*slot, slot->end);
  // The group holds no animation, so it completes inside `play`: the removals are done by the
  // time the update returns.
  if (navtween_) navtween_->kill();
  navtween_ = runtime::TweenGroup::create();
  auto token = lifeToken();
  navtween_->play(
      [this, token] {
        if (!token.expired()) removeHidden();
      },
      token);
}

void NavigationContainer::removeHidden() {
  for (Slot* slot : {&arrow_, &bag_, &notepad_, &options_}) {
    // The parent test skips null buttons and ones that were never added, so removeChild() only
    // gets real children.
    if (!slot->show && onLayer(*slot)) removeChild(*slot->button);
  }
}

// Ten units in from the top right corner: a rectangle at x = -50, y = 0 with width 1100 gives
// 1040, 10.
Point NavigationContainer::optionsEnd() const {
  const Rect f = ScreenSize::fullScreenSourceRect.value_or(visibleRect());
  return whole(f.x + f.width - 10, f.y + 10);
}

// ---- the notepad
// ----------------------------------------------------------------------------------

void NavigationContainer::showNotePadButton(bool animate) {
  // Works once: after the first call the flag is set and later calls return. The flag also makes
  // updateState() keep the button in the SCREEN and ZOOM_SCREEN states.
  if (notepadVisible_ || !notepad_.button) return;
  notepadVisible_ = true;
  toTop(notepad_);
  if (!animate) {
    moveTo(notepad_, notepad_.end);
    return;
  }
  // Start and end share the same x, so only y has to be animated.
  moveTo(notepad_, notepad_.start);
  runtime::Tween::to(notepad_.button, TWEEN_TIME,
                     {{runtime::TweenProperty::Y, static_cast<float>(notepad_.end.y)}},
                     {.ease = runtime::Ease::SineOut});
}

// The notepad is raised last and so ends above the greyed buttons. The arrow is dimmed only if it
// is on the layer, and it is not raised.
void NavigationContainer::addNotepad() {
  if (bag_.button) {
    toTop(bag_);
    setInput(bag_, false);
    bag_.button->setAlpha(0.5F);
  }
  if (options_.button) {
    toTop(options_);
    setInput(options_, false);
    options_.button->setAlpha(0.25F);
  }
  if (onLayer(arrow_)) {
    arrow_.button->setEnabled(false);
    arrow_.button->setAlpha(0.5F);
  }
  if (notepad_.button) toTop(notepad_);
}

// Restores input and alpha, but not the stacking order that addNotepad() changed.
void NavigationContainer::hideNotepad() {
  if (bag_.button) {
    setInput(bag_, true);
    bag_.button->setAlpha(1);
  }
  if (options_.button) {
    setInput(options_, true);
    options_.button->setAlpha(1);
  }
  if (onLayer(arrow_)) {
    arrow_.button->setEnabled(true);
    arrow_.button->setAlpha(1);
  }
}

// Both switches are needed: one covers the button itself, the other its children.
void NavigationContainer::setInput(const Slot& slot, bool on) {
  slot.button->setMouseEnabled(on);
  slot.button->setMouseChildren(on);
}

// ---- helpers ------------------------------------------------------------------------------------

void NavigationContainer::moveTo(const Slot& slot, Point at) {
  if (!slot.button) return;
  slot.button->setX(static_cast<float>(at.x));
  slot.button->setY(static_cast<float>(at.y));
}

// Relies on addChild() to raise a button that is already on the layer.
void NavigationContainer::toTop(const Slot& slot) {
  if (slot.button) addChild(slot.button);
}

bool NavigationContainer::onLayer(const Slot& slot) const {
  return slot.button && slot.button->parent() == this;
}

int NavigationContainer::masterScreenID() const {
  if (!model_) return -1;
  const auto vo = model_->currentScreenVO();
  return vo ? vo->masterScreenID() : -1;
}

int NavigationContainer::screenID() const {
  if (!model_) return -1;
  const auto vo = model_->currentScreenVO();
  return vo ? vo->id() : -1;
}

// ---- bus and taps -----------------------------------------------------------------------------

void NavigationContainer::onBlock(runtime::Event& /*event*/) { active_ = false; }
// The flag holds back openIndex() alone; the arrow and options taps do not consult it.
void NavigationContainer::onUnblock(runtime::Event& /*event*/) { active_ = true; }
void NavigationContainer::onUpdateState(runtime::Event& /*event*/) { updateState(); }

void NavigationContainer::closeZoom() {
  // Disabled before the event goes out, so that one tap sends one request; layout() enables the
  // arrow again when a state shows it.
  if (arrow_.button) arrow_.button->setEnabled(false);
  if (!dispatcher_) return;
  ZoomScreenEvent event(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
  dispatcher_->dispatchEvent(event);
}

void NavigationContainer::iosOptionsHandler() {
  if (!dispatcher_) return;
  GameEvent event(GameEvent::SHOW_POPUP, Record{{"type", std::string()}});
  dispatcher_->dispatchEvent(event);
}

void NavigationContainer::openIndex() {
  if (!active_ || !dispatcher_) return;
  // Set before dispatching, because a listener may unblock during the call and that must not be
  // overwritten. Further taps are ignored until an unblock event or setActive(true).
  active_ = false;
  GameEvent show(GameEvent::SHOW_INDEX);
  dispatcher_->dispatchEvent(show);
  GameSoundEvent sound(GameSoundEvent::PLAY_SOUND, "przycisk", "default");
  dispatcher_->dispatchEvent(sound);
}

}  // namespace umbrakor::game
