#pragma once
// A horizontal drag slider: a knob dragged along a track gives a position from 0 (left) to 1
// (right). The knob keeps the point where it was grabbed under the finger, and a release
// anywhere on the display ends the drag. Users set the position from a stored value and hear
// about presses, moves and releases through three callbacks.

#include <functional>
#include <memory>

#include "game/interfaces/IDisposable.h"
#include "game/view/buttons/PressButton.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime {
class Stage;
}

namespace umbrakor::game {

class Slider : public runtime::MovieClip, public IDisposable {
 public:
  using Callback = std::function<void()>;

  Slider();
  explicit Slider(const runtime::ClipInit& init);

  /// Makes the knob drag; before this a press moves nothing.
  void init();
  /// -1 until first set.
  [[nodiscard]] double position() const { return position_; }
  /// Clamps to 0..1 and moves the knob; calls no callback.
  void setPosition(double value);
  /// Whether the last press changed the position.
  [[nodiscard]] bool wasMoved() const { return wasMoved_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<PressButton>& knob() const { return slider_; }

  Callback onPositionChange;
  Callback onStart;
  Callback onStop;

 private:
  void construct();
  void dragStart();
  void dragEnd();
  void onMove(runtime::Event& event);
  [[nodiscard]] float pointerX(const runtime::Event& event) const;
  void stopListening();

  std::shared_ptr<PressButton> slider_;
  bool wasMoved_ = false;
  double position_ = -1;
  float mouseDiffX_ = 0;
  float minX_ = 0;
  float maxX_ = 0;
  float barWidth_ = 0;
  bool enabled_ = true;
  bool listening_ = false;
  /// The display root the drag listens on; it outlives every clip.
  runtime::Stage* listenRoot_ = nullptr;
};

}  // namespace umbrakor::game
