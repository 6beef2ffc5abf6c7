/*
 * Keeps an object's placement and derives matrices from it on request, which bounds, hit tests and
 * pointer positions then use. Nothing is cached: each query walks the parent pointers, so a moved
 * ancestor counts at once. Setters for position, scale, rotation and alpha take the object over
 * from its timeline, while setPlacement does not. Visible changes are reported through invalidate,
 * which has no effect off the display.
 */
#include "runtime/display/DisplayObject.h"

#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/ScopeState.h"
#include "runtime/display/Stage.h"

namespace umbrakor::runtime {

DisplayObject::DisplayObject() {
  // Unnamed objects are "instance" and a number, as the game tells them from named ones by that.
  auto* scope = scopeState();
  // Without a scope there is no counter, so such objects all get the name "instance0".
  name_ = "instance" + std::to_string(scope != nullptr ? ++scope->instanceCounter : 0);
}
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(float x) {
  // Comes before the comparison, so setting the value it already has still takes the object from
  // its timeline. The setters below do the same.
  takeOver();
  if (x_ == x) return;
  x_ = x;
  invalidate();
}

void DisplayObject::setY(float y) {
  takeOver();
  if (y_ == y) return;
  y_ = y;
  invalidate();
}

void DisplayObject::setScaleX(float s) {
  takeOver();
  if (scaleX_ == s) return;
  scaleX_ = s;
  invalidate();
}

void DisplayObject::setScaleY(float s) {
  takeOver();
  if (scaleY_ == s) return;
  scaleY_ = s;
  invalidate();
}

void DisplayObject::setRotation(float degrees) {
  takeOver();
  // Kept in (-180, 180], as the game compares rotations it set.
  while (degrees > 180) degrees -= 360;
  while (degrees <= -180) degrees += 360;
  // By now 270 has become -90 and -180 has become 180, so setting 270 twice causes no second
  // redraw.
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  invalidate();
}

void DisplayObject::setAlpha(float alpha) {
  takeOver();
  if (alpha_ == alpha) return;
  alpha_ = alpha;
  invalidate();
}

void DisplayObject::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  invalidate();
}

void DisplayObject::setBlendMode(Blend blend) {
  if (blend_ == blend) return;
  blend_ = blend;
  invalidate();
}

void DisplayObject::setPivot(float x, float y) {
  pivotX_ = x;
  pivotY_ = y;
  invalidate();
}

void DisplayObject::setPlacement(float x, float y, float scaleX, float scaleY, float rotation,
                                 float alpha) {
  // An unchanged placement costs no redraw. The rotation is stored as given, without the wrapping
  // of setRotation.
  if (x_ == x && y_ == y && scaleX_ == scaleX && scaleY_ == scaleY && rotation_ == rotation &&
      alpha_ == alpha) {
    return;
  }
  x_ = x;
  y_ = y;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  rotation_ = rotation;
  alpha_ = alpha;
  invalidate();
}

float DisplayObject::width() const { return matrix().applyBounds(localBounds()).width; }
float DisplayObject::height() const { return matrix().applyBounds(localBounds()).height; }

void DisplayObject::setWidth(float w) {
  const float current = width();
  // An object without extent cannot be scaled to a width, and the division below needs a value
  // above zero. Unrotated, a width of 50 at scale 0.5 set to 100 gives 0.5 * 100 / 50 = 1.
  if (current <= 0) return;
  setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(float h) {
  const float current = height();
  if (current <= 0) return;
  setScaleY(scaleY_ * h / current);
}

Stage* DisplayObject::stage() const {
  auto* scope = scopeState();
  if (scope == nullptr || scope->stage == nullptr) return nullptr;
  const DisplayObject* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  // A tree whose top is some other object is off the display, even if it is fully built.
  return top == scope->stage ? scope->stage : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::shared() {
  return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

Matrix DisplayObject::matrix() const {
  Matrix m;
  if (rotation_ == 0) {
    m = {scaleX_, 0, 0, scaleY_, 0, 0};
  } else {
    const float r = rotation_ * std::numbers::pi_v<float> / 180.0F;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    m = {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
  }
  // Chosen so that the pivot lands on x and y. Unrotated, with x 100, pivotX 10 and scaleX 2, tx
  // is 100 - 20 = 80, and local 10 maps to 10 * 2 + 80 = 100.
  m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
  m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
  return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // The parent's matrix goes on the left, so the child's own transform applies first.
  for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) m = p->matrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
  return concatenatedMatrix().inverted().apply(global);
}

Point DisplayObject::mousePosition() const {
  const Stage* s = Stage::current();
  return globalToLocal(s != nullptr ? s->pointer() : Point{});
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  // Goes up to the root and back down into `space`, so both objects need the same root for a
  // meaningful result.
  if (space != nullptr) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  return toSpace.applyBounds(localBounds());
}

bool DisplayObject::hitsOwnDrawing(Point /*local*/) const { return false; }

namespace {
bool drawsAt(const DisplayObject& object, Point global) {
  // The global point is handed down unchanged, and each object converts it with its own full
  // matrix.
  if (object.hitsOwnDrawing(object.globalToLocal(global))) return true;
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
  if (container == nullptr) return false;
  for (const auto& child : container->children()) {
    if (child->visible() && drawsAt(*child, global)) return true;
  }
  return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(float globalX, float globalY, bool shapeFlag) const {
  // The bounds of a container include hidden children, so this test can succeed where the shape
  // test, which skips them, fails.
  if (!shapeFlag) return getBounds(nullptr).contains({globalX, globalY});
  return drawsAt(*this, {globalX, globalY});
}

void DisplayObject::draw(DrawContext& /*context*/, const Matrix& /*toDevice*/,
                         float /*alpha*/) const {}

void DisplayObject::invalidate() const {
  if (Stage* s = stage()) s->invalidateDisplay();
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

}  // namespace umbrakor::runtime
