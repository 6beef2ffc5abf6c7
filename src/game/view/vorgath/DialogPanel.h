#pragma once
// The characters' dialog panel at the bottom of the screen: the speaker's portrait and the
// current sentence. The dialogs controller makes one from `NPCDialogPanel` for each dialog; a
// new sentence fades the old one out and itself in.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/Geometry.h"
#include "game/interfaces/IDisposable.h"
#include "game/view/vorgath/GameText.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace umbrakor::game {

class DialogPanel : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr const char* SYMBOL = "NPCDialogPanel";
  static constexpr double TIME_FADE = 0.25;

  explicit DialogPanel(const runtime::ClipInit& init);

  /// Shows the character of that name: its frame of the `character` clip, and in its `holder`
  /// the picture of that name loaded with the screen.
  void setCharacterName(const std::string& name);
  /// Shows the first sentence at once, a later one after a cross-fade of 0.5 s in all.
  void setText(const std::string& text);
  [[nodiscard]] const std::string& text() const { return text_; }
  [[nodiscard]] bool isTweening() const { return isTweening_; }
  /// Fades the text out and then runs `clearOutComplete` once; without `anim` runs it at once
  /// and disposes the panel.
  void clear(bool anim = true);
  Callback clearOutComplete;

  [[nodiscard]] ClipPtr character() const { return character_; }
  [[nodiscard]] const std::shared_ptr<GameText>& textClip() const { return textClip_; }
  void dispose() override;

 private:
  void formatText();
  void placeText();
  void fadedOut();
  void runClearOutComplete();

  ClipPtr character_;
  runtime::DisplayObjectPtr bg_;
  std::shared_ptr<runtime::TextField> txt_;
  ContainerPtr holder_;
  runtime::DisplayObjectPtr holderContent_;
  std::string text_;
  std::shared_ptr<GameText> textClip_;
  std::optional<Point> textMaxSize_;
  bool isTweening_ = false;
};

}  // namespace umbrakor::game
