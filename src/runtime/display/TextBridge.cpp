/*
 * Passes a text request to the current scope's renderer and copies the layout into a plain result;
 * a standard exception becomes a warning and nullopt.
 */
#include "runtime/display/TextBridge.h"

#include <exception>

#include "runtime/display/Diagnostics.h"
#include "runtime/text/TextRenderer.h"

namespace umbrakor::runtime {

std::optional<TextResult> layoutText(const TextRequest& request, bool withImage) {
  // The shared pointer keeps the renderer alive for the whole call, even if the scope's one is
  // replaced.
  const auto renderer = currentTextRenderer();
  if (!renderer) return std::nullopt;
  const TextStyle& style = request.style;
  try {
    // Only render takes the request's scale; measuring does not depend on it.
    auto layout = withImage
                      ? renderer->render(request.text, style, request.wrapWidth, request.scale)
                      : renderer->measure(request.text, style, request.wrapWidth);
    if (!layout) return std::nullopt;
    TextResult result;
    result.image = layout->image;
    result.imageX = layout->imageX;
    result.imageY = layout->imageY;
    result.scale = layout->scale;
    result.textWidth = layout->textWidth;
    result.textHeight = layout->height;
    result.lines = static_cast<int>(layout->lines.size());
    return result;
  } catch (const std::exception& e) {
    reportWarning(std::string("text not shown: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace umbrakor::runtime
