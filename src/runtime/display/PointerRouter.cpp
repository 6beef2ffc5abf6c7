/*
 * Turns raw pointer input into mouse events, and touch events beside them, for the display tree.
 * handle() finds the target by searching the tree from front to back, brings over and out up to
 * date, and then sends the press, move or release. Handlers may change the tree, so objects are
 * held by strong references while events go out, and only weakly in between. refresh() repeats the
 * over and out step at the last known position.
 */
#include "runtime/display/PointerRouter.h"

#include <algorithm>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::runtime {

namespace {

std::shared_ptr<InteractiveObject> holdOf(InteractiveObject* o) {
  if (o == nullptr) return nullptr;
  return std::dynamic_pointer_cast<InteractiveObject>(o->shared());
}

/// The object and its ancestors that take pointer events, innermost first.
std::vector<std::shared_ptr<InteractiveObject>> chainOf(
    const std::shared_ptr<InteractiveObject>& o) {
  std::vector<std::shared_ptr<InteractiveObject>> chain;
  if (!o) return chain;
  chain.push_back(o);
  for (DisplayObjectContainer* p = o->parent(); p != nullptr; p = p->parent()) {
    // The ancestors are collected and held before any event is sent, so a handler that takes the
    // tree apart cannot cut the chain short.
    if (auto held = holdOf(p)) chain.push_back(std::move(held));
  }
  return chain;
}

bool inChain(const std::vector<std::shared_ptr<InteractiveObject>>& chain,
             const InteractiveObject* o) {
  return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
}

}  // namespace

float MouseEvent::localX() const {
  const auto* o = dynamic_cast<const DisplayObject*>(currentTarget());
  return o != nullptr ? o->globalToLocal({stageX_, stageY_}).x : stageX_;
}

float MouseEvent::localY() const {
  const auto* o = dynamic_cast<const DisplayObject*>(currentTarget());
  return o != nullptr ? o->globalToLocal({stageX_, stageY_}).y : stageY_;
}

// Gives null for a type outside the table. send() uses the result untested, so each type it is
// called with needs an entry here.
const char* MouseEvent::touchName(std::string_view mouseType) {
  static constexpr std::pair<std::string_view, const char*> names[] = {
      {MOUSE_DOWN, TOUCH_BEGIN},    {MOUSE_UP, TOUCH_END},     {MOUSE_MOVE, TOUCH_MOVE},
      {CLICK, TOUCH_TAP},           {MOUSE_OVER, TOUCH_OVER},  {MOUSE_OUT, TOUCH_OUT},
      {ROLL_OVER, TOUCH_ROLL_OVER}, {ROLL_OUT, TOUCH_ROLL_OUT}};
  for (const auto& [mouse, touch] : names) {
    if (mouse == mouseType) return touch;
  }
  return nullptr;
}

// There are three outcomes: a target; something drawn that takes no input itself, which an
// ancestor may claim; or nothing at all. Each level maps the point into its own units with the
// inverse matrix.
PointerRouter::Hit PointerRouter::search(const DisplayObject& object, Point inParent, Point root,
                                         bool inputAllowed) const {
  if (!object.visible()) return {};
  const Matrix m = object.matrix();
  if (m.a * m.d - m.b * m.c == 0) return {};  // scaled to nothing: nowhere to be hit
  const Point local = m.inverted().apply(inParent);
  if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
    return searchContainer(*c, local, root, inputAllowed);
  }
  if (!object.hitsOwnDrawing(local)) return {};
  auto* interactive = dynamic_cast<InteractiveObject*>(const_cast<DisplayObject*>(&object));
  if (interactive != nullptr && inputAllowed && interactive->mouseEnabled()) {
    return {interactive, true};
  }
  return {nullptr, true};
}

PointerRouter::Hit PointerRouter::searchContainer(const DisplayObjectContainer& c, Point local,
                                                  Point root, bool inputAllowed) const {
  if (!c.pointerReaches(local)) return {};
  auto* self = const_cast<DisplayObjectContainer*>(&c);
  const bool inputSelf = inputAllowed && c.mouseEnabled();
  // With this off, nothing inside can become a target, yet the children's drawing still counts as
  // a hit for this container.
  const bool inner = inputAllowed && c.mouseChildren();
  const auto* sprite = dynamic_cast<const Sprite*>(&c);
  const DisplayObjectPtr area = sprite != nullptr ? sprite->hitArea() : nullptr;
  // The answer when the point belongs to this container. If it takes no input itself, the null
  // target with drawn set passes the hit up to its parent.
  const Hit settled = inputSelf ? Hit{self, true} : Hit{nullptr, true};
  bool pending = false;
  const std::vector<DisplayObjectPtr> children = c.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const DisplayObject& child = **it;
    // The hit area is tested after the loop instead. While one is set, the other children can
    // still be targets, but their mere drawing no longer counts for the container.
    if (&child == area.get()) continue;
    const Hit hit = search(child, local, root, inner);
    if (hit.target != nullptr) return hit;
    if (!hit.drawn || area) continue;
    // A drawing counts for this container at once; a container's drawing that found no target
    // inside waits here while the search goes on beneath it.
    const bool leaf = dynamic_cast<const DisplayObjectContainer*>(&child) == nullptr;
    // If the container takes no input, the search goes on even below a leaf: a plain picture lying
    // over a button then lets the button be found.
    if (leaf && inputSelf) return settled;
    pending = true;
  }
  // Tested with the root point, since the area may stand elsewhere in the tree, where `local`
  // would mean nothing.
  if (area && area->hitTestPoint(root.x, root.y, true)) return settled;
  return pending ? settled : Hit{};
}

std::shared_ptr<InteractiveObject> PointerRouter::targetAt(Point root) const {
  const Hit hit = search(stage_, root, root, true);
  if (hit.target != nullptr) {
    if (auto held = holdOf(hit.target)) return held;
  }
  return std::dynamic_pointer_cast<InteractiveObject>(stage_.shared());
}

// Sends the mouse event first and, for touch input, its touch counterpart after it. Both carry the
// position and button state held at that moment.
void PointerRouter::send(const std::shared_ptr<InteractiveObject>& target, const char* type,
                         bool bubbles, InteractiveObject* related) const {
  if (!target) return;
  MouseEvent event(type, bubbles, position_.x, position_.y);
  event.setButtonDown(down_);
  event.setTouch(touch_);
  event.setRelatedObject(related);
  target->dispatchEvent(event);
  if (!touch_) return;
  MouseEvent touch(MouseEvent::touchName(type), bubbles, position_.x, position_.y);
  touch.setButtonDown(down_);
  touch.setTouch(true);
  touch.setRelatedObject(related);
  target->dispatchEvent(touch);
}

void PointerRouter::updateOver(const std::shared_ptr<InteractiveObject>& target) {
  auto old = over_.lock();
  if (old == target) return;
  // Stored before any event goes out, so that a handler leading back here finds the new target in
  // place and does not send the same changes twice.
  over_ = target;
  const auto oldChain = chainOf(old);
  const auto newChain = chainOf(target);
  if (old) {
    send(old, MouseEvent::MOUSE_OUT, true, target.get());
    for (const auto& o : oldChain) {
      // Only objects the pointer has really left are told. Moving from A to B inside the same
      // parent sends roll-out to A and roll-over to B, and neither to the parent. Roll-outs go
      // from the inside out, roll-overs from the outside in.
      if (!inChain(newChain, o.get())) send(o, MouseEvent::ROLL_OUT, false, target.get());
    }
  }
  if (target) {
    send(target, MouseEvent::MOUSE_OVER, true, old.get());
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
      if (!inChain(oldChain, it->get())) send(*it, MouseEvent::ROLL_OVER, false, old.get());
    }
  }
}

void PointerRouter::handle(PointerInput::Kind kind, Point root, bool touch) {
  position_ = root;
  known_ = true;
  touch_ = touch;
  auto target = targetAt(root);
  updateOver(target);
  switch (kind) {
    case PointerInput::Kind::Down:
      // Set before sending, so the press reports the button as down; the release below clears it
      // first in the same way.
      down_ = true;
      pressed_ = target;
      send(target, MouseEvent::MOUSE_DOWN, true, nullptr);
      break;
    case PointerInput::Kind::Move:
      send(target, MouseEvent::MOUSE_MOVE, true, nullptr);
      break;
    case PointerInput::Kind::Up: {
      const bool wasDown = down_;
      // Taken out before the reset and before the handlers run, so a press started by a handler is
      // not wiped afterwards.
      const auto pressed = pressed_.lock();
      down_ = false;
      pressed_.reset();
      send(target, MouseEvent::MOUSE_UP, true, nullptr);
      // A click needs press and release on the same object and comes after the release. If the
      // pressed object is gone by then, `pressed` is null and does not match.
      if (wasDown && pressed == target) send(target, MouseEvent::CLICK, true, nullptr);
      break;
    }
  }
}

void PointerRouter::refresh() {
  // Before the first pointer event there is no real position, so nothing is treated as being under
  // the pointer.
  if (known_) updateOver(targetAt(position_));
}

}  // namespace umbrakor::runtime
