#pragma once
// Lays out and rasterises text: shaping and kerning, word wrap, alignment, leading, italic and
// bold, at the display's scale so that text stays crisp on dense screens.
//
// The renderer keeps the last few layouts; asking again with the same text, style, width and scale
// returns the same layout (and image) without shaping or rasterising anything.

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/FontRegistry.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextStyle.h"

namespace umbrakor::runtime {

class TextRenderer {
 public:
  explicit TextRenderer(std::shared_ptr<const FontRegistry> fonts, std::size_t cacheSize = 8);

  /// Lays out `text` (UTF-8; '\n' breaks a line) and rasterises it at `scale` device pixels per
  /// design unit. With a `wrapWidth` lines break at spaces to fit it (a word longer than the
  /// width breaks between characters); without, lines break at newlines only. An unknown font
  /// gives a LoadError.
  std::shared_ptr<const TextLayout> render(std::string_view text, const TextStyle& style,
                                           std::optional<float> wrapWidth, float scale);

  /// The same geometry without a picture (cheap when rendered already).
  std::shared_ptr<const TextLayout> measure(std::string_view text, const TextStyle& style,
                                            std::optional<float> wrapWidth);

  /// How many layouts were made from scratch so far (tests and diagnostics).
  [[nodiscard]] std::size_t layoutsMade() const { return layoutsMade_; }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    std::optional<float> wrapWidth;
    float scale = 0;
    bool withImage = true;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    std::shared_ptr<const TextLayout> layout;
  };
  std::shared_ptr<const TextLayout> lookup(const Key& key);
  std::shared_ptr<const TextLayout> build(const Key& key);

  std::shared_ptr<const FontRegistry> fonts_;
  std::size_t cacheSize_;
  std::list<Entry> cache_;  // most recent first
  std::size_t layoutsMade_ = 0;
};

}  // namespace umbrakor::runtime
