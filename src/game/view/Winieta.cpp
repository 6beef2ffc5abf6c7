/*
 * Draws the frame as a single shape from the full-screen rectangle and the opening for the current
 * state. A state change redraws first and notifies afterwards, so listeners see the finished
 * frame.
 */
#include "game/view/Winieta.h"

#include "game/params/GameStates.h"
#include "game/params/ScreenSize.h"

namespace umbrakor::game {

namespace {

std::vector<runtime::PathCommand> rectPath(const Rect& r) {
  return runtime::Shape::rectPath({static_cast<float>(r.x), static_cast<float>(r.y),
                                   static_cast<float>(r.width), static_cast<float>(r.height)});
}

}  // namespace

Winieta::Winieta() : _frame(std::make_shared<runtime::Shape>()) {
  setName("winieta");
  setMouseEnabled(false);
  setMouseChildren(false);
}

Rect Winieta::innerRect(int state) {
  // Spans x from -168 to 1192, so it reaches past the design area's left edge.
  if (state == GameStates::WINIETA_STATE_WIDE) return {-168, 0, 1360, 768};
  return {0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT};
}

void Winieta::setState(int value) {
  if (value == _state) return;
  _state = value;
  drawFrame();
  if (onStateChanged) onStateChanged();
}

void Winieta::drawFrame() {
  // Settles on the normal state without a notification; a later setState to normal then counts as
  // no change.
  if (_state < 0) _state = GameStates::WINIETA_STATE_NORMAL;
  setMouseEnabled(false);
  setMouseChildren(false);
  const Rect outer = ScreenSize::fullScreenSourceRect.value_or(
      Rect{0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT});
  const Rect inner = innerRect(_state);
  // One even-odd fill of two rectangles: the frame is what lies between them.
  runtime::ShapeData fill;
  fill.rule = runtime::FillRule::EvenOdd;
  fill.fill = 0x000000;
  // The outer edge grows and the opening shrinks by one unit per side: {0, 0, 100, 50} becomes
  // {-1, -1, 102, 52} outside and {1, 1, 98, 48} inside, so the frame overlaps both borders.
  fill.path = rectPath({outer.x - 1, outer.y - 1, outer.width + 2, outer.height + 2});
  const auto hole = rectPath({inner.x + 1, inner.y + 1, inner.width - 2, inner.height - 2});
  fill.path.insert(fill.path.end(), hole.begin(), hole.end());
  _frame->clear();
  _frame->addFill(fill);
  addChild(_frame);
}

}  // namespace umbrakor::game
