#pragma once
// The base of everything on the display: a transform, an alpha, visibility, a blend mode,
// a name, and a place in the tree (a non-owning pointer to the parent).
//
// Setting a property from code marks the object as taken over, so its parent's timeline leaves
// it alone from then on. `dispose()` is a step of the game that may come twice: it never
// destroys; the parent's shared_ptr and whoever else holds the object decide its life.

#include <memory>
#include <string>

#include "runtime/display/events/EventDispatcher.h"
#include "runtime/display/geom/Geometry.h"
#include "runtime/render/DrawList.h"

namespace umbrakor::runtime {

class DisplayObjectContainer;
class Stage;
class DrawContext;

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  [[nodiscard]] float x() const { return x_; }
  [[nodiscard]] float y() const { return y_; }
  void setX(float x);
  void setY(float y);
  [[nodiscard]] float scaleX() const { return scaleX_; }
  [[nodiscard]] float scaleY() const { return scaleY_; }
  void setScaleX(float s);
  void setScaleY(float s);
  /// Degrees, clockwise.
  [[nodiscard]] float rotation() const { return rotation_; }
  void setRotation(float degrees);
  [[nodiscard]] float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool visible);
  [[nodiscard]] Blend blendMode() const { return blend_; }
  void setBlendMode(Blend blend);

  /// The transformed bounds in the parent's coordinates, hidden children included.
  [[nodiscard]] float width() const;
  [[nodiscard]] float height() const;
  /// Scales so that the transformed width (height) becomes `w` (`h`).
  void setWidth(float w);
  void setHeight(float h);

  /// The parent, or null. Never owning.
  [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
  /// The display root this object stands under, or null when it is off the display.
  [[nodiscard]] Stage* stage() const;
  /// This object as a shared pointer (null before a shared_ptr owns it).
  [[nodiscard]] std::shared_ptr<DisplayObject> shared();

  /// The transform from this object's coordinates to its parent's.
  [[nodiscard]] Matrix matrix() const;
  /// The transform from this object's coordinates to the display root's.
  [[nodiscard]] Matrix concatenatedMatrix() const;
  [[nodiscard]] Point localToGlobal(Point local) const;
  [[nodiscard]] Point globalToLocal(Point global) const;
  /// The pointer's last position in this object's coordinates.
  [[nodiscard]] Point mousePosition() const;
  /// Bounds of the object's own content and children, in its own coordinates.
  [[nodiscard]] virtual Rectangle localBounds() const { return {}; }
  /// Bounds in the coordinates of `space` (null: the display root's).
  [[nodiscard]] Rectangle getBounds(const DisplayObject* space) const;

  /// Whether a point of the display root's coordinates touches the object: by its bounds, or
  /// with `shapeFlag` by what it draws (a shape's fill, a picture's rectangle).
  [[nodiscard]] bool hitTestPoint(float globalX, float globalY, bool shapeFlag = false) const;

  /// A step of the game: release what this class holds. May come twice; never destroys.
  virtual void dispose() {}

  /// True once code has moved, faded, scaled, hidden or re-parented the object: the timeline
  /// that placed it leaves it alone from then on.
  [[nodiscard]] bool takenOver() const { return takenOver_; }

  // ---- for the runtime's own classes --------------------------------------------------------
  /// Whether a point of the object's own coordinates lies on what it draws itself.
  [[nodiscard]] virtual bool hitsOwnDrawing(Point local) const;
  /// Appends the object's quads, given its concatenated transform and alpha.
  virtual void draw(DrawContext& context, const Matrix& toDevice, float alpha) const;
  /// Sets the transform without taking the object over (timelines use it).
  void setPlacement(float x, float y, float scaleX, float scaleY, float rotation, float alpha);
  /// The point of the object's own units that its x and y place (a timeline's origin).
  [[nodiscard]] Point pivot() const { return {pivotX_, pivotY_}; }
  void setPivot(float x, float y);
  void setTakenOver(bool taken) { takenOver_ = taken; }
  void setParentInternal(DisplayObjectContainer* parent) { parent_ = parent; }
  /// Tells the display root that something visible changed.
  void invalidate() const;

 protected:
  [[nodiscard]] EventDispatcher* eventParent() const override;

 private:
  void takeOver() { takenOver_ = true; }

  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;
  float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  float pivotX_ = 0, pivotY_ = 0;
  bool visible_ = true;
  bool takenOver_ = false;
  Blend blend_ = Blend::Normal;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace umbrakor::runtime
