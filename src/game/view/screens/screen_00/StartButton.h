#pragma once
// The menu's start button. Its caption reads "continue" when the save holds a game to go back
// to. Every tap plays its sound and asks the shell to leave the menu, which goes on from the
// save's start record (the first location when there is none).

#include "game/view/screens/screen_00/MenuButton.h"

namespace umbrakor::game {

class StartButton : public MenuButton {
 public:
  static constexpr const char* SOUND = "00_start";

  StartButton();
  explicit StartButton(const runtime::ClipInit& init);

 protected:
  bool onTap(runtime::Event& event) override;
  void onAddedToStage() override;

 private:
  void construct();
};

}  // namespace umbrakor::game
