/*
 * Drives a stopped clip whose frame is the item id, setting the count and highlight through child
 * clips. Children are made deaf to the pointer so that events arrive at the picture itself.
 */
#include "game/view/vorgath/StockElements.h"

#include <algorithm>

namespace umbrakor::game {

namespace {

void quiet(const runtime::DisplayObjectPtr& child) {
  if (auto* interactive = dynamic_cast<runtime::InteractiveObject*>(child.get())) {
    interactive->setMouseEnabled(false);
  }
}

}  // namespace

StockElements::StockElements(const runtime::ClipInit& init) : MovieClip(init) {
  stop();
  if (auto area = child("area")) area->setVisible(false);
  for (const auto& each : children()) quiet(each);
  setEnabled(false);
}

void StockElements::setIDAndState(int itemID, int count, const std::string& name) {
  // With 20 frames, id 25 becomes 20 and id 0 becomes 1; the clamped value is what gets stored.
  id = std::clamp(itemID, 1, totalFrames());
  gotoAndStop(id);
  elementName = name;
  state = count;
  if (auto counter = childAs<runtime::MovieClip>("element")) {
    // Quieted again because the jump may have brought in a new child.
    quiet(counter);
    // Counts past the last frame show the last frame, while state keeps the full number.
    counter->gotoAndStop(count <= 0 ? 1 : std::min(count, counter->totalFrames()));
  }
}

void StockElements::over() {
  if (auto blink = childAs<runtime::MovieClip>("blink")) blink->gotoAndStop(2);
}

void StockElements::out() {
  if (auto blink = childAs<runtime::MovieClip>("blink")) blink->gotoAndStop(1);
}

void StockElements::setEnabled(bool value) {
  enabled_ = value;
  setMouseEnabled(value);
  setMouseChildren(false);
  setButtonMode(value);
  setHitArea(value ? child("area") : nullptr);
}

}  // namespace umbrakor::game
