#pragma once
// A shown-and-hidden button that plays its "over" run when the pointer comes over it and its
// "out" run when it leaves, where a pointer can hover. The base of the generated button symbols
// of the menu, the options and the pause popup.

#include "game/view/buttons/SimpleTouchButton.h"

namespace umbrakor::game {

class OverOutButton : public SimpleTouchButton {
 public:
  OverOutButton();
  explicit OverOutButton(const runtime::ClipInit& init);

  void setEnabled(bool value) override;

 protected:
  bool onButtonOver(runtime::Event* event) override;
  bool onButtonOut(runtime::Event* event) override;

 private:
  void playRun(const char* label);
};

}  // namespace umbrakor::game
