/*
 * Draws a text as one picture and answers questions about its size. Both go through layout, which
 * asks the text bridge only when the cache lacks a fitting result. Setters that alter the data
 * replace the whole cache through changed, so measures and picture cannot outlive the text they
 * came from.
 */
#include "runtime/display/TextField.h"

#include <cmath>

#include "runtime/display/DrawContext.h"
#include "runtime/display/TextBridge.h"

namespace umbrakor::runtime {

// Measures and picture are kept apart, so asking for the size does not discard the picture.
struct TextField::Cache {
  std::optional<TextResult> measured;
  std::optional<TextResult> drawn;
  float drawnScale = 0;
};

namespace {

TextRequest requestFor(const TextData& d, float scale) {
  TextRequest r;
  r.text = d.text;
  r.style.font = d.font;
  r.style.size = d.fontSize;
  r.style.color = d.color;
  r.style.align = d.align;
  r.style.leading = d.leading;
  r.style.italic = d.italic;
  r.style.bold = d.bold;
  // Without a positive width there is nothing to wrap to, so wrapWidth stays empty.
  if (d.wrap && d.width > 0) r.wrapWidth = d.width;
  r.scale = scale;
  return r;
}

}  // namespace

TextField::TextField() : cache_(std::make_shared<Cache>()) {}

TextField::TextField(TextData data) : data_(std::move(data)), cache_(std::make_shared<Cache>()) {}

void TextField::changed() {
  cache_ = std::make_shared<Cache>();
  invalidate();
}

void TextField::setText(std::string text) {
  if (text == data_.text) return;
  data_.text = std::move(text);
  changed();
}

void TextField::setFormat(const TextData& format) {
  // The field keeps its own text; whatever text comes with the format is ignored.
  const std::string text = data_.text;
  data_ = format;
  data_.text = text;
  changed();
}

void TextField::setBoxSize(float width, float height) {
  data_.width = width;
  data_.height = height;
  changed();
}

// A scale of 0 or less asks for measures only, a positive one for a picture at that scale.
void TextField::layout(float scale) const {
  if (scale <= 0) {
    // An empty result is not remembered, so the next query tries again.
    if (!cache_->measured) cache_->measured = layoutText(requestFor(data_, 1), false);
    return;
  }
  // A scale within a hundredth of the last one reuses its picture, so a zoom in progress does
  // not lay the text out on every frame.
  if (std::abs(cache_->drawnScale - scale) > 0.01F * scale) {
    cache_->drawn = layoutText(requestFor(data_, scale), true);
    // Recorded even when no layout came back, so a faulty font does not cause a warning on every
    // frame; a change or another scale tries again.
    cache_->drawnScale = scale;
  }
}

float TextField::textWidth() const {
  layout(0);
  return cache_->measured ? cache_->measured->textWidth : 0;
}

float TextField::textHeight() const {
  layout(0);
  return cache_->measured ? cache_->measured->textHeight : 0;
}

int TextField::numLines() const {
  layout(0);
  return cache_->measured ? cache_->measured->lines : 0;
}

Rectangle TextField::localBounds() const {
  // A box side of 0 or less takes the measured size of the text instead.
  const float w = data_.width > 0 ? data_.width : textWidth();
  const float h = data_.height > 0 ? data_.height : textHeight();
  return {0, 0, w, h};
}

float TextField::unwrappedAlignOffset() const {
  // A wrapped text is aligned by its layout; a single line that does not wrap still sits in its
  // box as the alignment says.
  if (data_.wrap || data_.width <= 0) return 0;
  // A box 200 wide with a text of 120 leaves 80: centred text moves by 40, right-aligned by 80. A
  // text of 240 leaves -40, so centring moves it by -20 and it overhangs both sides equally.
  const float room = data_.width - textWidth();
  switch (data_.align) {
    case TextAlign::Center:
      return room * 0.5F;
    case TextAlign::Right:
      return room;
    case TextAlign::Left:
      break;
  }
  return 0;
}

bool TextField::hitsOwnDrawing(Point local) const { return localBounds().contains(local); }

void TextField::draw(DrawContext& context, const Matrix& toDevice, float alpha) const {
  if (data_.text.empty()) return;
  const float scale = std::hypot(toDevice.a, toDevice.b);
  if (scale <= 0) return;
  layout(scale);
  const auto& drawn = cache_->drawn;
  if (!drawn || !drawn->image) return;
  // The picture's own scale turns its pixels back into local units: 300 pixels at scale 2 cover
  // 150 units.
  const float s = drawn->scale > 0 ? drawn->scale : scale;
  const Rectangle area{drawn->imageX + unwrappedAlignOffset(), drawn->imageY,
                       static_cast<float>(drawn->image->width()) / s,
                       static_cast<float>(drawn->image->height()) / s};
  context.addImage(drawn->image, area, toDevice, alpha, context.blend());
}

}  // namespace umbrakor::runtime
