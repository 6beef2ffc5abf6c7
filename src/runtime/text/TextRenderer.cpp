/*
 * Runs a text through decoding, shaping, line breaking and, for render, rasterising, and keeps the
 * results in a list ordered by last use. A hit moves its entry to the front; build adds new
 * entries there and drops the one at the back. render needs an equal key, while measure accepts
 * any entry with the same text, style and wrap width.
 */
#include "runtime/text/TextRenderer.h"

#include <algorithm>

#include "runtime/text/GlyphRasterizer.h"
#include "runtime/text/LineBreaker.h"
#include "runtime/text/TextShaper.h"
#include "runtime/text/Utf8.h"

namespace umbrakor::runtime {

// A cache size of 0 is raised to 1.
TextRenderer::TextRenderer(std::shared_ptr<const FontRegistry> fonts, std::size_t cacheSize)
    : fonts_(std::move(fonts)), cacheSize_(std::max<std::size_t>(1, cacheSize)) {}

std::shared_ptr<const TextLayout> TextRenderer::render(std::string_view text,
                                                       const TextStyle& style,
                                                       std::optional<float> wrapWidth,
                                                       float scale) {
  // The scale is normalised before the lookup, so zero and negative scales share the entry for
  // scale 1.
  Key key{std::string(text), style, wrapWidth, scale > 0 ? scale : 1.0f, true};
  if (auto found = lookup(key)) return found;
  return build(key);
}

std::shared_ptr<const TextLayout> TextRenderer::measure(std::string_view text,
                                                        const TextStyle& style,
                                                        std::optional<float> wrapWidth) {
  // Geometry does not depend on the scale: any cached rendering of the same text will do.
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    const Key& k = it->key;
    if (k.text == text && k.style == style && k.wrapWidth == wrapWidth) {
      // splice relinks the node without copying it, so the entry just found is now the front one.
      cache_.splice(cache_.begin(), cache_, it);
      return cache_.front().layout;
    }
  }
  // Stored with withImage false, so a later render cannot match this entry and get a layout
  // without its picture.
  return build(Key{std::string(text), style, wrapWidth, 1.0f, false});
}

std::shared_ptr<const TextLayout> TextRenderer::lookup(const Key& key) {
  const auto it = std::find_if(cache_.begin(), cache_.end(),
                               [&](const Entry& entry) { return entry.key == key; });
  if (it == cache_.end()) return nullptr;
  cache_.splice(cache_.begin(), cache_, it);
  return cache_.front().layout;
}

std::shared_ptr<const TextLayout> TextRenderer::build(const Key& key) {
  const ShapedText shaped = TextShaper::shape(utf8::decode(key.text), key.style, *fonts_);
  auto layout = std::make_shared<TextLayout>();
  std::vector<PlacedGlyph> glyphs;
  LineBreaker::layout(shaped, key.style, key.wrapWidth, *layout, glyphs);
  // Set here too, since measuring skips the rasteriser.
  layout->scale = key.scale;
  if (key.withImage) GlyphRasterizer::rasterize(shaped, key.style, glyphs, key.scale, *layout);
  // Reached only when the steps above succeed; a LoadError from shaping leaves the count and the
  // cache as they were.
  ++layoutsMade_;
  cache_.push_front(Entry{key, layout});
  // Callers that still hold the dropped layout keep it alive through their shared pointer.
  if (cache_.size() > cacheSize_) cache_.pop_back();
  return layout;
}

}  // namespace umbrakor::runtime
