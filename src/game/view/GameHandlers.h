#pragma once
// The shell's answers to the bus events of the inventory, the notes and the notepad, and the
// end of the game: calls on the save store, the bag and the notepad button of the navigation
// layer, the notepad panel, the dialogs controller and the rating prompt.

#include <functional>
#include <memory>

#include "runtime/core/Lifetime.h"

namespace umbrakor::runtime {
class Event;
class EventDispatcher;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class GameEvent;
class GameModel;
class NavigationContainer;
class Notepad;
class StockElementEvent;

class GameHandlers : public runtime::LifetimeOwner {
 public:
  /// `freeze` and `restore` hold and release the current screen under the notepad.
  GameHandlers(GameModel& model, std::shared_ptr<NavigationContainer> navigation,
               std::function<void()> freeze, std::function<void()> restore);

  /// Registers every handler on the bus object, for the whole run.
  void listen(runtime::EventDispatcher& bus);

  void elementFoundHandler(StockElementEvent& event);
  void elementUsedHandler(StockElementEvent& event);
  void removeFromStockHandler(StockElementEvent& event);
  void hideElementHandler(StockElementEvent& event);
  void saveNoteHandler(GameEvent& event);
  void showNotePanelHandler(runtime::Event& event);
  void hideNotePanelHandler(runtime::Event& event);
  void gameFinishedHandler(runtime::Event& event);
  void gameRateHandler(runtime::Event& event);

  [[nodiscard]] const std::shared_ptr<Notepad>& notepad() const { return notepad_; }

 private:
  void hideZoom();
  void addNotepad();

  GameModel& model_;
  std::shared_ptr<NavigationContainer> navigation_;
  std::function<void()> freeze_;
  std::function<void()> restore_;
  runtime::EventDispatcher* bus_ = nullptr;
  std::shared_ptr<Notepad> notepad_;
};

}  // namespace umbrakor::game
