#pragma once
// Screen 1, the prison cell where the traveller wakes. Its own script is a small state machine
// kept in the save store: the first visit pans across the cell to the knight, who speaks and
// leaves during a fade; later visits show the cell as the player left it, and the return after
// the mechanism box was solved opens the grate.

#include <memory>
#include <string>

#include "game/view/ScreenCore.h"
#include "runtime/core/Lifetime.h"

namespace umbrakor::game {

class Screen_01 : public ScreenCore {
 public:
  static constexpr const char* STATE_START = "start";
  static constexpr const char* STATE_ANIM = "anim";
  static constexpr const char* STATE_DIALOG = "dialog";
  static constexpr const char* STATE_GAME = "game";
  static constexpr const char* STATE_OPEN_DOOR = "open";
  static constexpr const char* STATE_OPENED = "opened";
  static constexpr int SCREEN = 1;

  Screen_01();
  explicit Screen_01(const runtime::ClipInit& init);

  void start() override;
  void screenStarted() override;
  void dispose() override;

  [[nodiscard]] const std::string& state() const { return _state; }

 private:
  void setUp();
  void setState(const std::string& value);
  void firstVisit();
  void przesunDoRycerza();
  void panCompleted();
  void onDialogFinished();
  void showBlackComplete();
  void hideBlackComplete();
  void armStockHelp();
  void showStockHelp();
  void otworzKrate();
  void removeKnight();
  void setLayerInput(bool enabled);
  void popup(const std::string& type);
  [[nodiscard]] bool helpUnseen() const;

  std::shared_ptr<runtime::MovieClip> _planKrata;
  std::string _state;
  std::string _helpState;
  std::string _helpType;
  // Owns the first visit's timer, so leaving the screen cancels it.
  std::unique_ptr<runtime::LifetimeOwner> _timers = std::make_unique<runtime::LifetimeOwner>();
};

}  // namespace umbrakor::game
