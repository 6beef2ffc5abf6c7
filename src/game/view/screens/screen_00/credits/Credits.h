#pragma once
// The credits close-up of the menu: one tall picture per language rises through a window one
// design screen high, endlessly, at 3 pixels a frame. Holding the pointer anywhere stops it and
// dragging moves it with the finger; letting go lets it run on from there.

#include <memory>
#include <optional>

#include "game/interfaces/IFrameUpdatable.h"
#include "game/view/ScreenCore.h"
#include "runtime/display/geom/Geometry.h"

namespace umbrakor::runtime {
class Stage;
}

namespace umbrakor::game {

class Credits : public ScreenCore, public IFrameUpdatable {
 public:
  /// The window's height and the top it starts from (the picture just below it).
  static constexpr float WINDOW = 768;
  static constexpr float STEP = 3;

  Credits();
  explicit Credits(const runtime::ClipInit& init);

  void start() override;
  void frameUpdate() override;
  void dispose() override;

  /// The window over the picture, in the picture's own coordinates; none before the scrolling.
  [[nodiscard]] const std::optional<runtime::Rectangle>& window() const { return rect_; }
  [[nodiscard]] float maxY() const { return maxY_; }
  [[nodiscard]] bool isMouseDown() const { return isMouseDown_; }

 private:
  void startScrolling();
  void applyWindow();
  void onDown(runtime::Event& event);
  void onMove(runtime::Event& event);
  void onUp(runtime::Event& event);

  std::shared_ptr<runtime::MovieClip> credits_;
  std::shared_ptr<runtime::DisplayObject> bg_;
  runtime::Stage* stage_ = nullptr;
  std::optional<runtime::Rectangle> rect_;
  float maxY_ = 0;
  float pictureY_ = 0;
  bool isMouseDown_ = false;
  int startMouseY_ = 0;
  float startCreditsY_ = 0;
};

}  // namespace umbrakor::game
