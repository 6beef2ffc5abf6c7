#pragma once
// A tap button that shows a screen comment as text in the book font, inside the rectangle its
// symbol marks with `text_area`, and may show a further comment when tapped. Screens whose
// symbols derive from it call `setText` once.

#include <memory>
#include <optional>
#include <string>

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class GameText;

class TextClip : public CoreTapButton {
 public:
  static constexpr int DEFAULT_COLOR = 0x2B1105;

  TextClip();
  explicit TextClip(const runtime::ClipInit& init);

  /// The key of the comment shown, of the comment a tap shows (none: the clip is disabled) and
  /// the colour (-1: dark ink). Only the first call counts.
  void setText(const std::string& text, const std::optional<std::string>& comment = std::nullopt,
               int color = -1);
  [[nodiscard]] const std::shared_ptr<GameText>& textField() const { return textField_; }
  void dispose() override;

 protected:
  void onAddedToStage() override;

 private:
  void showText();
  void tapped();

  std::optional<std::string> text_;
  std::optional<std::string> comment_;
  int color_ = DEFAULT_COLOR;
  std::shared_ptr<GameText> textField_;
};

}  // namespace umbrakor::game
