#pragma once
// The skulls in the chapel's wall niche with the racks' side door beside them. The jaws show which
// eyes are set; a glow fills the sockets once both eyes are in and the candles burn; the door is
// shut until the racks are solved, then it swings open and leads through door B.

#include <memory>

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class CoreTapButton;
class DoorButton;
class PuzzleDoor;

class SkullsInteractive : public ClipBox {
 public:
  SkullsInteractive();
  explicit SkullsInteractive(const runtime::ClipInit& init);

  void dispose() override;

  /// The jaws' frame for a state "oczy": 1 none, 2 eye 1, 3 eye 2, 4 both.
  [[nodiscard]] static int jawsFrame(const std::string& eyes);

 protected:
  void onAddedToStage() override;

 private:
  void setUp();
  void doorTapped();
  void doorOpened();
  void takeOff(const std::shared_ptr<runtime::DisplayObject>& object);

  std::shared_ptr<runtime::MovieClip> _szczeki;
  std::shared_ptr<runtime::DisplayObject> _swiatlo;
  std::shared_ptr<PuzzleDoor> _drzwi;
  std::shared_ptr<CoreTapButton> _puzzleBtn;
  std::shared_ptr<DoorButton> _doorB;
};

}  // namespace umbrakor::game
