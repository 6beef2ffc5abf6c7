/*
 * Draws a display object once into a picture and shows that picture as a bitmap, independent of
 * later changes to the object. The constructor finds a renderer, lets `drawPicture` settle the
 * size and render, then listens for its own removal from the stage. Removal disposes of the
 * picture, so a snapshot taken off the stage does not show it again when put back.
 */
#include "game/utils/SnapShot.h"

#include <cmath>
#include <vector>

#include "game/utils/Logger.h"
#include "runtime/display/DrawContext.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Image.h"

namespace umbrakor::game {

namespace {

// A given renderer wins over the current stage's. With neither the result is null, and the
// snapshot of an existing object has no picture.
runtime::Renderer* rendererOf(runtime::Renderer* given) {
  if (given != nullptr) return given;
  auto* stage = runtime::Stage::current();
  return stage != nullptr ? &stage->host().renderer() : nullptr;
}

runtime::ImagePtr emptyPicture(int width, int height) {
  // Widening before the multiplication keeps the byte count, four per pixel, from overflowing int.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  return std::make_shared<runtime::Image>(width, height, std::move(pixels));
}

// Width and height are in-out: a 0 is replaced by the object's size rounded up, so 99.2 becomes
// 100, and the caller uses the settled values. A null object with a positive size still yields a
// blank picture.
runtime::ImagePtr drawPicture(const runtime::DisplayObject* obj, int& width, int& height,
                              const std::optional<runtime::Matrix>& matrix,
                              const std::optional<runtime::Rectangle>& rect, bool transparent,
                              std::uint32_t fillColor, runtime::Renderer* renderer) {
  if (obj == nullptr) {
    Logger::log("SetSnapshot: _obj == null", Logger::ERROR);
    return width > 0 && height > 0 ? emptyPicture(width, height) : nullptr;
  }
  if (width == 0) width = static_cast<int>(std::ceil(obj->width()));
  if (height == 0) height = static_cast<int>(std::ceil(obj->height()));
  if (width <= 0 || height <= 0 || renderer == nullptr) return nullptr;
  runtime::DrawList list;
  list.width = width;
  list.height = height;
  // The fill is the background the drawing lands on; without transparency it is opaque.
  list.clearRed = static_cast<float>((fillColor >> 16U) & 0xFFU) / 255.0F;
  list.clearGreen = static_cast<float>((fillColor >> 8U) & 0xFFU) / 255.0F;
  list.clearBlue = static_cast<float>(fillColor & 0xFFU) / 255.0F;
  // The top byte counts only for a transparent picture: 0x80FF0000 clears to full red at alpha
  // 128/255, or to solid red otherwise.
  list.clearAlpha = transparent ? static_cast<float>((fillColor >> 24U) & 0xFFU) / 255.0F : 1.0F;
  runtime::DrawContext context(list);
  if (rect) context.setClip(*rect);
  // An invisible object is not drawn, which leaves a picture of the background alone.
  if (obj->visible()) obj->draw(context, matrix.value_or(runtime::Matrix{}), 1);
  auto image = renderer->renderToImage(list);
  if (image && !transparent) {
    auto opaque =
        std::make_shared<runtime::Image>(image->width(), image->height(), image->pixels());
    // The flag is set on a new Image built from the rendered pixels, so the renderer's own result
    // stays unmarked.
    opaque->setOpaque(true);
    return opaque;
  }
  return image;
}

}  // namespace

SnapShot::SnapShot(const runtime::DisplayObject* obj, int width, int height,
                   const std::string& /*quality*/, bool smoothing,
                   std::optional<runtime::Matrix> matrix, std::optional<runtime::Rectangle> rect,
                   bool transparent, const std::string& pixelSnapping, std::uint32_t fillColor,
                   runtime::Renderer* renderer)
    : runtime::Bitmap(nullptr), smoothing_(smoothing), pixelSnapping_(pixelSnapping) {
  // Local copies, because `drawPicture` writes the settled size back and the design size below
  // must use it.
  int w = width;
  int h = height;
  auto image = drawPicture(obj, w, h, matrix, rect, transparent, fillColor, rendererOf(renderer));
  setImage(image);
  setDesignSize(static_cast<float>(w), static_cast<float>(h));
  addEventListener(runtime::Event::REMOVED_FROM_STAGE, this, &SnapShot::onRemoved);
  listening_ = true;
}

SnapShot::~SnapShot() = default;

void SnapShot::onRemoved(runtime::Event& event) {
  // Reacts only when this bitmap is the event's target, so the same event reaching it for another
  // object does not drop the picture.
  if (event.target() == this) dispose();
}

void SnapShot::dispose() {
  setImage(nullptr);
  // The flag lets `dispose` be called repeatedly, by hand and again on removal, while the listener
  // is taken off once.
  if (listening_) {
    removeEventListener(runtime::Event::REMOVED_FROM_STAGE, this, &SnapShot::onRemoved);
    listening_ = false;
  }
}

}  // namespace umbrakor::game
