/*
 * Draws a mirror from its saved text and decides what a tap does: a broken mirror opens its
 * close-up, a whole one turns as a multi-frame button. The broken flag is derived in
 * setMirrorState(), and the "update" hook goes back through it to redraw.
 */
#include "game/view/screens/screen_02/Mirror.h"

#include "game/events/GameDispatcher.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/utils/NumberText.h"
#include "game/view/screens/screen_02/ChapelStates.h"

namespace umbrakor::game {

namespace {
constexpr int kMirrorZoom = 4;
}

Mirror::Mirror() { setUp(); }

Mirror::Mirror(const runtime::ClipInit& init) : MultiFrameButton(init) { setUp(); }

void Mirror::setUp() {
  addHook("update", [this](const std::string& /*arg*/) { update(); });
  addHook("position", [this](const std::string& arg) { showPosition(NumberText::intOf(arg)); });
}

void Mirror::showPosition(int position) {
  for (const char* part : {"odbicie", "promien"}) {
    if (auto clip = childAs<runtime::MovieClip>(part)) clip->gotoAndStop(position);
  }
}

// Flags go by place: "1010" shows elements 1 and 3, and an empty text shows none. Even "1111"
// still counts as broken, as just "finished" makes the mirror whole.
void Mirror::setMirrorState(const std::string& value) {
  _state = value;
  _broken = value != ChapelStates::FINISHED;
  auto crack = childAs<runtime::MovieClip>("pekniecie");
  for (int k = 1; k <= PIECES; ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    const bool set = value.size() > index && value.at(index) == '1';
    if (crack) {
      if (auto piece = crack->child("element_" + std::to_string(k))) piece->setVisible(set);
    }
  }
  if (crack) crack->setVisible(_broken);
  if (auto glass = child("odbicie")) glass->setVisible(!_broken);
}

void Mirror::update() {
  // A mirror never given a state is whole: the second one has no broken form.
  if (_state.empty() && !_broken) return;
  setMirrorState(_state);
}

bool Mirror::onTap(runtime::Event& event) {
  if (!enabled()) return false;
  if (_broken) {
    // Keeps the mirror alive until the dispatch returns, in case a handler drops the screen that
    // owns it.
    auto hold = shared();
    ZoomScreenEvent zoom(ZoomScreenEvent::SHOW_ZOOM_SCREEN, kMirrorZoom);
    GameDispatcher::dispatch(zoom);
    return true;
  }
  s("02_przestawianie_pozycji_lustra", "1");
  return MultiFrameButton::onTap(event);
}

}  // namespace umbrakor::game
