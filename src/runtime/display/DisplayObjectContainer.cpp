/*
 * Keeps the ordered child list and each child's parent pointer in step, and sends the events that
 * go with a change. attach and detach alter list and pointer without events; insertChildInternal
 * and removeChildInternal add the events around them; the public add and remove calls also mark
 * the child as taken over. Handlers run in the middle of these steps and may move the child, so
 * its parent is checked again after a dispatch.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/display/Diagnostics.h"
#include "runtime/display/DrawContext.h"
#include "runtime/display/ScopeState.h"
#include "runtime/display/Stage.h"

namespace umbrakor::runtime {

namespace {

/// Sends a non-bubbling event to `root` and then its descendants in order, passing over those
/// that an earlier handler took out of their container.
void sendToSubtree(const DisplayObjectPtr& root, const char* type) {
  Event event(type);
  root->dispatchEvent(event);
  auto* container = dynamic_cast<DisplayObjectContainer*>(root.get());
  if (container == nullptr) return;
  // Walks a copy, as handlers may change the real list. A child added meanwhile is not in the
  // copy, but its own insertion already announces it.
  const std::vector<DisplayObjectPtr> children = container->children();
  for (const auto& child : children) {
    if (child->parent() != container) continue;
    sendToSubtree(child, type);
  }
}

void keepUntilFrameEnd(DisplayObjectPtr object) {
  // The extra reference keeps a removed object alive past the call that removed it, for instance
  // while its own handler is still running. Without a scope it is let go at once.
  if (auto* scope = scopeState()) scope->releaseAtFrameEnd.push_back(std::move(object));
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children held elsewhere outlive the container, and their raw parent pointer would dangle.
  for (const auto& child : children_) child->setParentInternal(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) return nullptr;
  if (child.get() == this) {
    reportWarning("a display object cannot be its own child");
    return nullptr;
  }
  // A cycle would make the walks along parent pointers endless.
  if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
      asContainer != nullptr && asContainer->contains(*this)) {
    reportWarning("a display object cannot hold its own ancestor");
    return nullptr;
  }
  if (child->parent() == this) {
    // A child already here is just reordered, without events. With three children, addChild passes
    // 3, which becomes 2, the last place.
    setChildIndex(*child, std::min(index, numChildren() - 1));
    return child;
  }
  child->setTakenOver(true);
  insertChildInternal(child, index);
  return child;
}

void DisplayObjectContainer::insertChildInternal(DisplayObjectPtr child, int index) {
  if (child->parent() == this) return;
  // The old parent lets go first, with its own removal events, so the child is not in two lists at
  // once.
  if (auto* old = child->parent()) old->removeChildInternal(*child);
  if (child->parent() != nullptr) return;  // a removal handler put it elsewhere
  attach(child, index);
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  // A handler of ADDED may have taken the child out again.
  if (child->parent() == this && stage() != nullptr) sendToSubtree(child, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::attach(DisplayObjectPtr child, int index) {
  // A negative index inserts at the front, and one past the end appends.
  index = std::clamp(index, 0, numChildren());
  child->setParentInternal(this);
  children_.insert(children_.begin() + index, std::move(child));
  invalidate();
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject& child) {
  if (child.parent() != this) return nullptr;
  auto held = getChildAt(getChildIndex(child));
  held->setTakenOver(true);
  removeChildInternal(child);
  return held;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  auto child = getChildAt(index);
  if (!child) return nullptr;
  return removeChild(*child);
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) {
    const auto before = children_.size();
    removeChild(*children_.back());
    if (children_.size() >= before) break;  // a handler keeps adding: give up rather than spin
  }
}

void DisplayObjectContainer::removeChildInternal(const DisplayObject& child) {
  if (child.parent() != this) return;
  // Holds the child through the handlers and the erase, since the list may own the last reference
  // and `child` would then dangle.
  DisplayObjectPtr held = getChildAt(getChildIndex(child));
  Event removed(Event::REMOVED, true);
  // Sent while the child is still attached, so that its parent and stage can still be reached from
  // the handlers.
  held->dispatchEvent(removed);
  if (held->parent() == this && stage() != nullptr) {
    sendToSubtree(held, Event::REMOVED_FROM_STAGE);
  }
  // Finds nothing, and changes nothing, if a handler has already removed the child.
  detach(*held);
  keepUntilFrameEnd(std::move(held));
}

DisplayObjectPtr DisplayObjectContainer::detach(const DisplayObject& child) {
  auto found = std::find_if(children_.begin(), children_.end(),
                            [&](const DisplayObjectPtr& c) { return c.get() == &child; });
  if (found == children_.end()) return nullptr;
  DisplayObjectPtr held = *found;
  children_.erase(found);
  held->setParentInternal(nullptr);
  invalidate();
  return held;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) return static_cast<int>(i);
  }
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  DisplayObjectPtr held = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // The index is the place after the removal: moving A to 2 in A B C D leaves B C D, then gives B
  // C A D.
  children_.insert(children_.begin() + index, std::move(held));
  invalidate();
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b) {
  const int ia = getChildIndex(a);
  const int ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
  invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
  // Climbs from the object instead of searching the subtree, and counts the container as
  // containing itself.
  for (const DisplayObject* o = &object; o != nullptr; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
  Rectangle bounds;
  for (const auto& child : children_) {
    // Hidden children count here, although draw skips them.
    bounds = bounds.united(child->matrix().applyBounds(child->localBounds()));
  }
  return bounds;
}

void DisplayObjectContainer::draw(DrawContext& context, const Matrix& toDevice, float alpha) const {
  for (const auto& child : children_) {
    if (!child->visible()) continue;
    const float childAlpha = alpha * child->alpha();
    // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, so at zero the whole subtree can
    // be skipped.
    if (childAlpha <= 0) continue;
    const Blend outer = context.blend();
    // Add carries over to the whole subtree, as a Normal descendant does not reset it; restoring
    // the outer mode afterwards keeps it from the next sibling.
    if (child->blendMode() == Blend::Add) context.setBlend(Blend::Add);
    child->draw(context, toDevice * child->matrix(), childAlpha);
    context.setBlend(outer);
  }
}

}  // namespace umbrakor::runtime
