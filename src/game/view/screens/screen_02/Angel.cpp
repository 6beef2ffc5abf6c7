/*
 * Restores the wing and mirror puzzle from saved screen states and plays it on from there.
 * Entering the stage wires the four pieces, then sets light, heart and positions from the saved
 * texts. After that, a turned piece rebuilds `_rays` from all four positions, redraws the rays and
 * saves the text. `_rays` holds four digits in progress and "finished" once they match GOOD_STATE
 * with the first mirror whole. The heart is a separate condition: a solved puzzle without it is
 * saved but does not reach the closing animation.
 */
#include "game/view/screens/screen_02/Angel.h"

#include <array>

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/params/StockMap.h"
#include "game/view/screens/screen_02/ChapelStates.h"
#include "game/view/screens/screen_02/Mirror.h"
#include "game/view/screens/screen_02/Wing.h"

namespace umbrakor::game {

namespace {
constexpr const char* kGroup = "1";
constexpr int kHeartZoom = 5;
constexpr double kBlinkSeconds = 1.0;

// Accepts a null clip, since the cast then yields null, and skips a child that is not there, so
// callers need not check their pieces first.
void showChild(runtime::DisplayObjectContainer* clip, const char* name, bool visible) {
  auto* movie = dynamic_cast<runtime::MovieClip*>(clip);
  if (movie == nullptr) return;
  if (auto c = movie->child(name)) c->setVisible(visible);
}
}  // namespace

Angel::Angel() { setUp(); }

Angel::Angel(const runtime::ClipInit& init) : ClipBox(init) { setUp(); }

void Angel::setUp() {
  setNeedsFullConfig(false);
  stop();
  _wing1 = childAs<Wing>("skrzydlo_1");
  _wing2 = childAs<Wing>("skrzydlo_2");
  _mirror1 = childAs<Mirror>("mirror_1");
  _mirror2 = childAs<Mirror>("mirror_2");
  _serce = childAs<CoreTapButton>("serce");
}

void Angel::onAddedToStage() {
  ClipBox::onAddedToStage();
  const auto all = pieces();
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto* piece = all.at(i);
    if (!piece) continue;
    // Ids follow the order of pieces(): wings get 1 and 2, mirrors 3 and 4. A missing piece leaves
    // its number unused.
    piece->setId(static_cast<int>(i) + 1);
    piece->maxStates = 4;
    piece->setNeedsFullConfig(false);
    if (i < 2) {
      piece->onTapFunction = [this](CoreTapButton& wing) { wingTapped(wing); };
    } else {
      piece->onTapFunction = [this](CoreTapButton& /*mirror*/) { pieceTurned(); };
    }
  }
  // readStates() returns early without a state store; `_rays` is then empty instead of holding the
  // text of an earlier visit.
  _rays.clear();
  readStates();
}

void Angel::readStates() {
  // The clip's own model comes first and the global one stands in for it; the other methods here
  // use the same fallback.
  auto* m = model() != nullptr ? model() : GameParams::model;
  auto* states = m != nullptr ? m->states() : nullptr;
  if (states == nullptr) return;
  const auto screen = ChapelStates::SCREEN;
  if (states->getScreenState("angel", screen) == ChapelStates::FINISHED) {
    // A finished angel implies all the rest, so the other saved texts are not consulted.
    _isHeartSet = _areCandlesLit = _areEyesSet = true;
    _rays = ChapelStates::FINISHED;
    if (_mirror1) _mirror1->setMirrorState(ChapelStates::FINISHED);
  } else {
    _isHeartSet = states->wasStockUsed(StockMap::HEART);
    _areCandlesLit = states->getScreenState("candles", screen) == ChapelStates::FINISHED;
    _areEyesSet = states->getScreenState("oczy", screen) == ChapelStates::FINISHED;
    // A text such as "2514" fails on the 5, comes back empty and later becomes "1111".
    _rays = ChapelStates::sanitized(states->getScreenState("promienie", screen), [](const auto& t) {
      return ChapelStates::isPositions(t, 4, '4');
    });
    const std::string mirror = ChapelStates::sanitized(
        states->getScreenState("lustro", screen),
        [](const auto& t) { return ChapelStates::isFlags(t, Mirror::PIECES); });
    if (_mirror1) _mirror1->setMirrorState(mirror);
  }
  _raysVisible = _areCandlesLit && _areEyesSet;
  if (_serce) {
    if (_isHeartSet) _serce->gotoAndStop(2);
    _serce->onTapFunction = [this](CoreTapButton& /*heart*/) { heartTapped(); };
  }
  if (_raysVisible) {
    gotoAndStop("swiatlo");
  } else {
    for (const auto& wing : {_wing1, _wing2}) {
      if (!wing) continue;
      // This goes with wingTapped(), where a wing without light just trembles and draws a comment.
      wing->stateChangeAllowed = false;
      showChild(wing.get(), "promien_1", false);
      showChild(wing.get(), "promien_2", false);
    }
    for (const auto& mirror : {_mirror1, _mirror2}) showChild(mirror.get(), "promien", false);
  }
  // The wings and second mirror can reach "2314" while the first mirror is still broken, because
  // its own digit is the starting 1. That is saved as plain digits, and the first entry after the
  // mirror is mended turns it into "finished" here, without another tap.
  if (_rays == GOOD_STATE && _mirror1 && !_mirror1->broken()) {
    _rays = ChapelStates::FINISHED;
    write("promienie", _rays);
  }
  if (_rays == ChapelStates::FINISHED) {
    applyPositions(GOOD_STATE);
    if (!_isHeartSet) return;
    if (states->getScreenState("angel", screen) == ChapelStates::FINISHED) {
      finish(false);
      return;
    }
    _isAngelDown = true;
    gotoAndStop("miga");
    // Saved before the animation runs, so a player who leaves midway finds the angel in its end
    // pose on return.
    write("angel", ChapelStates::FINISHED);
    setOnStart([this] { finish(true); });
    return;
  }
  // applyPositions() reads a digit per piece, so an empty text must become "1111" first.
  applyPositions(_rays.empty() ? std::string("1111") : _rays);
  if (_rays.empty()) _rays = "1111";
  rayRule();
}

// This order gives each digit its meaning in the saved text and in GOOD_STATE: "2314" puts the
// wings at 2 and 3 and the mirrors at 1 and 4. Entries may be null.
std::array<MultiFrameButton*, 4> Angel::pieces() const {
  return {_wing1.get(), _wing2.get(), _mirror1.get(), _mirror2.get()};
}

// Needs a digit for each present piece: at() throws on a shorter text, and "finished" must be
// replaced by GOOD_STATE before the call.
void Angel::applyPositions(const std::string& digits) {
  const auto all = pieces();
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto* piece = all.at(i);
    if (!piece) continue;
    const int position = digits.at(i) - '0';
    piece->state = position;
    if (i < 2) {
      // Wings stand on labels, "stan_3" for position 3, while mirrors take the position itself as
      // frame number.
      piece->gotoAndStop("stan_" + std::to_string(position));
    } else {
      piece->gotoAndStop(position);
    }
  }
}

// The rays cross over: wing 2 at 1 or 3 lights the first mirror, wing 1 at 2 or 4 lights the
// second. With light, a whole first mirror and the wings at 2 and 3, both rays show.
void Angel::rayRule() {
  const int wing1 = _wing1 ? _wing1->state : 1;
  const int wing2 = _wing2 ? _wing2->state : 1;
  const bool whole = _mirror1 && !_mirror1->broken();
  showChild(_mirror1.get(), "promien", whole && _raysVisible && (wing2 == 1 || wing2 == 3));
  showChild(_mirror2.get(), "promien", _raysVisible && (wing1 == 2 || wing1 == 4));
}

std::string Angel::positions() const {
  std::string text;
  for (auto* piece : pieces()) {
    // A missing piece counts as position 1, which keeps the text four characters long.
    text += static_cast<char>('0' + (piece != nullptr ? piece->state : 1));
  }
  return text;
}

void Angel::wingTapped(CoreTapButton& wing) {
  if (_raysVisible) {
    pieceTurned();
    S::play("02_ruchy_skrzydla_przestawianie", kGroup);
    return;
  }
  wing.gotoAndPlay("drganie");
  S::play("02_ruchy_skrzydla_drganie", kGroup);
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (m != nullptr && m->dialogController() != nullptr) {
    m->dialogController()->showComment(std::string("skrzydlo_aniola"));
  }
}

// Reads the pieces' current states, so it must run after the tapped piece has taken its new
// position.
void Angel::pieceTurned() {
  _rays = positions();
  rayRule();
  if (_rays == GOOD_STATE && _mirror1 && !_mirror1->broken()) {
    _rays = ChapelStates::FINISHED;
    if (_isHeartSet) {
      _isAngelDown = true;
      write("angel", ChapelStates::FINISHED);
      finish(true);
    }
  }
  write("promienie", _rays);
}

void Angel::heartTapped() {
  if (!_isHeartSet) {
    ZoomScreenEvent zoom(ZoomScreenEvent::SHOW_ZOOM_SCREEN, kHeartZoom);
    GameDispatcher::dispatch(zoom);
    return;
  }
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (m != nullptr && m->dialogController() != nullptr) {
    m->dialogController()->showComment(std::string("serce_02"));
  }
}

// Restoring a finished angel jumps straight to the end label. The animated way holds the first
// blink frame for kBlinkSeconds, then sink() plays on from the same label.
void Angel::finish(bool animate) {
  for (auto* piece : pieces()) {
    if (piece != nullptr) piece->setEnabled(false);
  }
  if (!_isHeartSet) return;
  showChild(_mirror1.get(), "promien", false);
  showChild(_mirror2.get(), "promien", false);
  if (!animate) {
    gotoAndStop("koniec");
    return;
  }
  gotoAndStop("miga");
  // The callback captures this, so it is tied to a life token of `_timers`, which dispose()
  // replaces after cancelling the timer.
  _timer = runtime::Timer::after(kBlinkSeconds, _timers->lifeToken(), [this] { sink(); });
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (m != nullptr && m->dialogController() != nullptr) {
    m->dialogController()->showComment(std::string("pentagram_ulozony"));
  }
}

void Angel::sink() { gotoAndPlay("miga"); }

void Angel::write(const char* name, const std::string& value) {
  auto* m = model() != nullptr ? model() : GameParams::model;
  if (m == nullptr || m->states() == nullptr) return;
  m->states()->pushScreenState(name, Value(value), ChapelStates::SCREEN);
}

void Angel::onRemovedFromStage() {
  ClipBox::onRemovedFromStage();
  dispose();
}

void Angel::dispose() {
  // Leaving the stage calls dispose() as well, so a second call has to end here.
  if (disposed()) return;
  _timer.cancel();
  _timers = std::make_unique<runtime::LifetimeOwner>();
  try {
    for (const auto& wing : {_wing1, _wing2}) {
      if (wing) wing->dispose();
    }
    for (const auto& mirror : {_mirror1, _mirror2}) {
      if (mirror) mirror->dispose();
    }
  } catch (const std::exception&) {
    // A piece half torn down already is no reason to keep the rest alive.
  }
  if (_serce) _serce->dispose();
  ClipBox::dispose();
}

}  // namespace umbrakor::game
