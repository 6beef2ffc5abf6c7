#pragma once
// The comment bar at the top of the screen: one centred text over a painted band whose height
// follows the text. The dialogs controller makes one from `TopCommentPanel` for each comment; a
// later text cross-fades in place of the first.

#include <memory>
#include <optional>
#include <string>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IDisposable.h"
#include "game/view/vorgath/GameText.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace umbrakor::game {

class CommentPanel : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr const char* SYMBOL = "TopCommentPanel";
  static constexpr double TIME_FADE = 0.25;
  static constexpr double TIME_BG = 0.2;

  explicit CommentPanel(const runtime::ClipInit& init);

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Shows the first text at once; a later one after the old has faded out.
  void setText(const std::string& text);
  /// The colour of the texts set from now on; -1 keeps the sample field's.
  void setColor(int color) { textColor_ = color; }
  [[nodiscard]] bool isTweening() const { return isTweening_; }
  [[nodiscard]] const std::shared_ptr<GameText>& textClip() const { return textClip_; }
  [[nodiscard]] const runtime::DisplayObjectPtr& background() const { return bg_; }
  void dispose() override;

 private:
  void formatText();
  void placeText(bool animate);
  void fadedOut();

  runtime::DisplayObjectPtr bg_;
  std::shared_ptr<runtime::TextField> txt_;
  std::string text_;
  std::shared_ptr<GameText> textClip_;
  std::optional<Point> textMaxSize_;
  int textColor_ = -1;
  bool isTweening_ = false;
};

}  // namespace umbrakor::game
