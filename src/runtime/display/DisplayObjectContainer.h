#pragma once
// An interactive object that owns an ordered list of children (back to front).
//
// Adding sends "added" and, when the container is on the display, "addedToStage" to the child
// and then its descendants in order; removing sends "removed" and "removedFromStage" the same
// way. Reordering within the container sends neither. A removed child is also kept alive until
// the frame's end, so that a handler can remove the object it runs in.

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace umbrakor::runtime {

class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  /// Adds on top (or moves to the top when it is a child already). Returns the child.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  /// Adds at an index, clamped to [0, numChildren]. Returns the child.
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  /// Removes a child; null when it is not one.
  DisplayObjectPtr removeChild(const DisplayObject& child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  [[nodiscard]] DisplayObjectPtr getChildAt(int index) const;
  /// The first child (back to front) with that name, or null.
  [[nodiscard]] DisplayObjectPtr getChildByName(std::string_view name) const;
  [[nodiscard]] int getChildIndex(const DisplayObject& child) const;
  void setChildIndex(const DisplayObject& child, int index);
  void swapChildren(const DisplayObject& a, const DisplayObject& b);
  /// True for the container itself and everything under it.
  [[nodiscard]] bool contains(const DisplayObject& object) const;
  [[nodiscard]] const std::vector<DisplayObjectPtr>& children() const { return children_; }

  /// Whether the children take pointer input.
  [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

  [[nodiscard]] Rectangle localBounds() const override;
  void draw(DrawContext& context, const Matrix& toDevice, float alpha) const override;

  /// Inserts and removes without taking the child over (timelines use these).
  void insertChildInternal(DisplayObjectPtr child, int index);
  void removeChildInternal(const DisplayObject& child);
  /// Whether the pointer may find children at a point of this container's units.
  [[nodiscard]] virtual bool pointerReaches(Point /*local*/) const { return true; }

 private:
  void attach(DisplayObjectPtr child, int index);
  DisplayObjectPtr detach(const DisplayObject& child);

  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
};

}  // namespace umbrakor::runtime
