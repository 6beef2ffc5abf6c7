#pragma once
// The tap button through which the player leaves a screen, placed as "door_" + the door's id.
// It shows the door's icon in the frame and state of the screen's door record; a tap runs its
// entry like any tap and then refuses a locked door with a comment or asks the shell to go
// through it, unless screen code took the door over.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/interfaces/Value.h"
#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class DoorSymbol;
class DoorVO;

class DoorButton : public CoreTapButton {
 public:
  static constexpr int CLOSED = 1;
  static constexpr int OPENED = 2;
  using SymbolClass = std::function<std::shared_ptr<runtime::MovieClip>()>;

  DoorButton();
  explicit DoorButton(const runtime::ClipInit& init);

  [[nodiscard]] const std::string& doorID() const { return doorID_; }
  void setDoorID(std::string id) { doorID_ = std::move(id); }
  /// A state text, or OPENED ("") or any other number ("locked"); shown without a blink.
  void setDoorStateValue(const Value& state);
  void setDoorState(const std::string& state, bool anim = false, bool tweenIn = false);
  [[nodiscard]] const std::optional<std::string>& doorState() const { return doorState_; }
  /// Makes the icon from the class, in the record's frame and state.
  void init(const SymbolClass& symbolClass, const DoorVO& vo);
  /// Asks the shell to go through this door.
  void openDoor();
  [[nodiscard]] std::shared_ptr<DoorSymbol> icon() const { return icon_; }

  void activateHitArea() override;
  void dispose() override;

  /// False: a tap never opens or refuses the door by itself.
  bool autoDoorOpen = true;

 protected:
  bool onTap(runtime::Event& event) override;
  bool onButtonOver(runtime::Event* event) override;
  bool onButtonOut(runtime::Event* event) override;
  void setSymbolClass(const SymbolClass& symbolClass, const std::string& frame,
                      const std::string& state);

 private:
  void construct();
  void playIconRun(const char* label);

  std::string doorID_;
  std::optional<std::string> doorState_;
  std::shared_ptr<DoorSymbol> icon_;
};

}  // namespace umbrakor::game
