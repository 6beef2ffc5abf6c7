#pragma once
// A box of text: UTF-8, wrapped and aligned within its width, drawn by the text module's
// renderer at the display's scale (not stretched) and laid out again only when it changes.

#include <string>

#include "runtime/display/InteractiveObject.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {

class TextField : public InteractiveObject {
 public:
  TextField();
  /// A field as a movie describes it: its text, box and format.
  explicit TextField(TextData data);

  [[nodiscard]] const std::string& text() const { return data_.text; }
  void setText(std::string text);
  /// The box and format (the `text` member is the field's text).
  [[nodiscard]] const TextData& format() const { return data_; }
  void setFormat(const TextData& format);
  void setBoxSize(float width, float height);

  /// The size of the laid-out text in the field's own units.
  [[nodiscard]] float textWidth() const;
  [[nodiscard]] float textHeight() const;
  [[nodiscard]] int numLines() const;

  [[nodiscard]] Rectangle localBounds() const override;
  [[nodiscard]] bool hitsOwnDrawing(Point local) const override;
  void draw(DrawContext& context, const Matrix& toDevice, float alpha) const override;

 private:
  /// How far an unwrapped line moves right to sit in its box as aligned.
  [[nodiscard]] float unwrappedAlignOffset() const;
  void changed();
  void layout(float scale) const;

  TextData data_;
  struct Cache;
  mutable std::shared_ptr<Cache> cache_;
};

}  // namespace umbrakor::runtime
