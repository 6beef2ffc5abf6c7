#pragma once
// The cell's mechanism box, a close-up of screen 1. With the rack in hand the player takes out
// the four screws of its cover; the lid falls and the gears under it come alive. Solving them
// opens the cell's grate. Every state of the box lives in screen 1's record.

#include <memory>
#include <string>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class GearsGame;
class Pokrywa;

class S01z03_Puzzle : public ScreenCore {
 public:
  static constexpr const char* STATE_CLOSED = "closed";
  static constexpr const char* STATE_GAME = "game";
  static constexpr int SCREEN = 1;

  S01z03_Puzzle();
  explicit S01z03_Puzzle(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<Pokrywa>& pokrywa() const { return _pokrywa; }
  [[nodiscard]] const std::shared_ptr<GearsGame>& game() const { return _game; }

 private:
  void setUp();
  bool screwClicked(int index);
  void coverOpened();
  void startGame();
  void gameFinished();

  std::shared_ptr<Pokrywa> _pokrywa;
  std::shared_ptr<GearsGame> _game;
  std::string _puzzleState;
  std::string _screwsState;
};

}  // namespace umbrakor::game
