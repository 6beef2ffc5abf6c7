#pragma once
// The one text renderer of the game: it formats the sample field drawn in its symbol
// (`GameTextClip`) and shows a text in it. The comment bar, the dialog panel, text clips, the
// intro and the cutscene texts all show their words through it.

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace umbrakor::game {

class GameText : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr const char* SYMBOL = "GameTextClip";

  explicit GameText(const runtime::ClipInit& init);
  /// A new renderer from the library symbol the shell registered; null before it did.
  static std::shared_ptr<GameText> make();

  /// Formats and shows `text` in a box of `size`. The defaults keep what the sample field has:
  /// `align` "" is left, `fontName` "" the comment font of the current locale, `color` and
  /// `textSize` -1 and a NaN `leading` keep the field's. `centerV` centres the text on the box's
  /// height (above the start when the text is taller).
  void setText(const std::string& text, Point size, const std::string& align = "", bool wrap = true,
               bool placeOnStage = true, const std::string& fontName = "", int color = -1,
               int textSize = -1, bool italic = false, double leading = NAN, bool centerV = false);
  /// The field's width and the height of the text in it.
  [[nodiscard]] Point size() const;
  /// Empties the text.
  void clear();
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<runtime::TextField>& field() const { return field_; }

 private:
  std::shared_ptr<runtime::TextField> field_;
  std::optional<Point> start_;
};

}  // namespace umbrakor::game
