/*
 * Finds a picture on demand and draws it as one rectangle of its design size. Naming a path merely
 * records it; the first call that needs the picture, either a size query with no design size or a
 * draw, asks the scope's image source and keeps the answer, null included. Bounds, hit test and
 * drawing share localBounds, so they agree.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Diagnostics.h"
#include "runtime/display/DrawContext.h"
#include "runtime/display/ScopeState.h"

namespace umbrakor::runtime {

Bitmap::Bitmap(ImagePtr image, float designWidth, float designHeight)
    : image_(std::move(image)),
      fetched_(true),
      designWidth_(designWidth),
      designHeight_(designHeight) {}

Bitmap::Bitmap(std::string path, float designWidth, float designHeight)
    : path_(std::move(path)), designWidth_(designWidth), designHeight_(designHeight) {}

ImagePtr Bitmap::image() const {
  if (!fetched_) {
    // Set before the call, so a missing scope, an empty path or a throwing source also uses up the
    // attempt and is not repeated on each draw. Setting another path allows a new one.
    fetched_ = true;
    auto* scope = scopeState();
    if (scope != nullptr && scope->images && !path_.empty()) {
      auto source = scope->images;
      try {
        image_ = source(path_);
      } catch (const std::exception& e) {
        reportWarning(std::string("picture not shown: ") + e.what());
      }
    }
  }
  return image_;
}

void Bitmap::setImage(ImagePtr image) {
  image_ = std::move(image);
  path_.clear();
  fetched_ = true;
  invalidate();
}

void Bitmap::setImagePath(std::string path) {
  // Naming the same path again after a fetch keeps the result, even a failed one.
  if (path == path_ && fetched_) return;
  path_ = std::move(path);
  image_.reset();
  fetched_ = false;
  invalidate();
}

float Bitmap::designWidth() const {
  // A design width of 100 for a picture 200 pixels wide gives 100 and needs no fetch.
  if (designWidth_ > 0) return designWidth_;
  auto img = image();
  return img ? static_cast<float>(img->width()) : 0;
}

float Bitmap::designHeight() const {
  if (designHeight_ > 0) return designHeight_;
  auto img = image();
  return img ? static_cast<float>(img->height()) : 0;
}

void Bitmap::setDesignSize(float width, float height) {
  designWidth_ = width;
  designHeight_ = height;
  invalidate();
}

Rectangle Bitmap::localBounds() const { return {0, 0, designWidth(), designHeight()}; }

bool Bitmap::hitsOwnDrawing(Point local) const { return localBounds().contains(local); }

void Bitmap::draw(DrawContext& context, const Matrix& toDevice, float alpha) const {
  auto img = image();
  if (!img) return;
  context.addImage(img, localBounds(), toDevice, alpha, context.blend());
}

}  // namespace umbrakor::runtime
