#pragma once
// The display's narrow door to the text module: a text field's text with its style, and the
// picture and measures that come back.

#include <optional>
#include <string>

#include "runtime/render/Image.h"
#include "runtime/text/TextStyle.h"

namespace umbrakor::runtime {

class TextRenderer;

/// The current scope's text renderer, or null.
std::shared_ptr<TextRenderer> currentTextRenderer();

struct TextRequest {
  std::string text;
  TextStyle style;
  std::optional<float> wrapWidth;
  float scale = 1;
};

struct TextResult {
  ImagePtr image;  ///< null when measured only, or nothing shows
  float imageX = 0;
  float imageY = 0;
  float scale = 1;
  float textWidth = 0;
  float textHeight = 0;
  int lines = 0;
};

/// Lays the text out (and rasterises it with `withImage`) through the current scope's text
/// renderer. Nullopt without a renderer; a faulty font is reported as a warning.
std::optional<TextResult> layoutText(const TextRequest& request, bool withImage);

}  // namespace umbrakor::runtime
