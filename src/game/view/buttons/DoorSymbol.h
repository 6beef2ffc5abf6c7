#pragma once
// The icon of a door: one frame label per direction ("left", "up", "right", "down", "door") and
// one per direction and state ("left_locked"), a child `icon` with the hover runs "over" and
// "out", and optionally a child `blink` whose "anim" run marks a change of state.

#include <string>

#include "game/interfaces/IDoorSymbol.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class DoorSymbol : public runtime::MovieClip, public IDoorSymbol {
 public:
  DoorSymbol();
  explicit DoorSymbol(const runtime::ClipInit& init);

  void setFrame(const std::string& frame) override;
  void setDoorState(const std::string& state) override;
  void setDoorState(const std::string& state, bool blink) override;
  [[nodiscard]] const std::string& doorFrame() const { return frame_; }

 private:
  void construct();
  /// Goes to a label, stopped; a missing one is reported and skipped.
  void showLabel(const std::string& label);

  std::string frame_ = "left";
};

}  // namespace umbrakor::game
