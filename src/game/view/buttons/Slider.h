#pragma once
// A horizontal drag slider: a knob (a press button) dragged along a track, giving a position
// from 0 at the left to 1 at the right. The options and the pause popup set their volumes and
// the scale switch with it. The drawn child `bar` only measures the track.

#include <functional>
#include <memory>

#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime {
class MouseEvent;
}

namespace umbrakor::game {

class PressButton;

class Slider : public runtime::MovieClip, public IDisposable {
 public:
  using Handler = std::function<void()>;

  explicit Slider(const runtime::ClipInit& init);

  /// Lets a press on the knob start a drag; until then the knob does not drag.
  void init();
  /// -1 until first set.
  [[nodiscard]] double position() const { return position_; }
  /// Clamps to 0..1 and places the knob; calls no handler. The same value changes nothing.
  void setPosition(double value);
  /// Whether the last press moved the position.
  [[nodiscard]] bool wasMoved() const { return wasMoved_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  void dispose() override;

  Handler onPositionChange;
  Handler onStart;
  Handler onStop;

  [[nodiscard]] const std::shared_ptr<PressButton>& knob() const { return slider_; }
  [[nodiscard]] double minX() const { return minX_; }
  [[nodiscard]] double maxX() const { return maxX_; }

 private:
  void dragStart();
  void dragMove(runtime::MouseEvent& event);
  void dragEnd();
  void stopListening();

  std::shared_ptr<PressButton> slider_;
  runtime::DisplayObjectPtr bar_;
  bool wasMoved_ = false;
  bool enabled_ = true;
  bool listening_ = false;
  double position_ = -1;
  double mouseStartX_ = 0;
  double mouseDiffX_ = 0;
  double sliderWidth_ = 0;
  double minX_ = 0;
  double maxX_ = 0;
  double barWidth_ = 0;
};

}  // namespace umbrakor::game
