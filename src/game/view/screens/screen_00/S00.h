#pragma once
// The main menu. On its first showing (and after the game's final screen) it plays the title
// animation and makes its buttons live only when the title is done; coming back from anywhere
// else it shows the finished title at once. It tells the shell when the buttons became live and
// when the menu goes away, and its close button asks whether to quit.

#include <memory>
#include <string>

#include "game/view/ScreenCore.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/screen_00/MenuTitle.h"

namespace umbrakor::game {

class S00 : public ScreenCore {
 public:
  /// The final screen of the whole game: coming back from it plays the title again.
  static constexpr int FINAL_SCREEN_ID = 75;

  S00();
  explicit S00(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

  /// The title clip; null when the drawing lacks it.
  [[nodiscard]] const std::shared_ptr<MenuTitle>& anim() const { return anim_; }
  /// True from the start of a played title until its buttons become live.
  [[nodiscard]] bool titlePlaying() const { return titlePlaying_; }

 private:
  void activate();
  void buttonShow(const std::string& name);
  void closeTapped(CoreTapButton& button);
  static void sendStep(const std::string& step);

  std::shared_ptr<MenuTitle> anim_;
  std::shared_ptr<CoreTapButton> closeBtn_;
  bool titlePlaying_ = false;
};

}  // namespace umbrakor::game
