#pragma once
// The layer of the game's own interface buttons: the inventory bag ("zasobnik"), the notepad
// button ("notatnik"), the close-zoom arrow and the options button. For each game state it
// decides which of them stand on the layer and where, greys them around the open notepad, fades
// them for screens and text overlays, and turns taps on the arrow and the options button into
// bus requests. A screen-index button is built too but never placed in this edition.

#include <memory>
#include <optional>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/INavigationContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/tween/TweenGroup.h"

namespace umbrakor::runtime {
class EventDispatcher;
class Event;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class CoreButton;
class IModel;

class NavigationContainer : public runtime::Sprite, public INavigationContainer {
 public:
  static constexpr double TWEEN_TIME = 0.25;

  /// The drawn buttons the layer arranges; any may be null (the options button on a desktop).
  struct Buttons {
    std::shared_ptr<CoreButton> bag;
    std::shared_ptr<CoreButton> notepad;
    std::shared_ptr<CoreButton> arrow;
    std::shared_ptr<CoreButton> options;
    std::shared_ptr<CoreButton> thumbs;
  };

  /// Keeps the model and the bus object, listens there for the block, unblock and state-update
  /// requests, and gives each button its two points. Puts nothing on the layer.
  void init(IModel* model, runtime::EventDispatcher* dispatcher, Buttons buttons,
            bool active = true);

  // ---- INavigationContainer --------------------------------------------------------------------
  void hideNavigation() override;
  void showNavigation() override;
  void setNavigationTransparency(double alpha, bool animation = true, bool all = false) override;

  /// Applies the current game state's row: which buttons belong, then the layout.
  void updateState();
  void setNotepadVisible(bool visible) { notepadVisible_ = visible; }
  [[nodiscard]] bool notepadVisible() const { return notepadVisible_; }
  /// Brings the notepad button in with the first note, sliding up when `animate`.
  void showNotePadButton(bool animate = true);
  /// Greys the buttons around the open notepad panel; the notepad button stays usable.
  void addNotepad();
  void hideNotepad();

  [[nodiscard]] bool active() const { return active_; }
  void setActive(bool value) { active_ = value; }
  [[nodiscard]] int currentState() const { return currentState_; }
  [[nodiscard]] const std::shared_ptr<CoreButton>& zasobnik() const { return bag_.button; }
  [[nodiscard]] const std::shared_ptr<CoreButton>& notatnik() const { return notepad_.button; }
  [[nodiscard]] const std::shared_ptr<CoreButton>& closeZoomButton() const { return arrow_.button; }
  [[nodiscard]] const std::shared_ptr<CoreButton>& optionsButton() const { return options_.button; }
  [[nodiscard]] const std::shared_ptr<CoreButton>& thumbsButton() const { return thumbs_.button; }
  /// Whether the state table wants that button on the layer.
  [[nodiscard]] bool bagShown() const { return bag_.show; }
  [[nodiscard]] bool notepadShown() const { return notepad_.show; }
  [[nodiscard]] bool arrowShown() const { return arrow_.show; }
  [[nodiscard]] bool optionsShown() const { return options_.show; }

 private:
  /// A button with its two points and the flag that says whether it belongs on the layer.
  struct Slot {
    std::shared_ptr<CoreButton> button;
    Point start;
    Point end;
    bool show = false;
  };

  void placeButtons();
  static void setShow(Slot& slot, bool value);
  static void moveTo(const Slot& slot, Point at);
  void toTop(const Slot& slot);
  void layout();
  void removeHidden();
  [[nodiscard]] bool onLayer(const Slot& slot) const;
  [[nodiscard]] Point optionsEnd() const;
  [[nodiscard]] int masterScreenID() const;
  [[nodiscard]] int screenID() const;
  void fade(const Slot& slot, double alpha, bool animation);
  static void setInput(const Slot& slot, bool on);

  void onBlock(runtime::Event& event);
  void onUnblock(runtime::Event& event);
  void onUpdateState(runtime::Event& event);
  void closeZoom();
  void iosOptionsHandler();
  void openIndex();

  IModel* model_ = nullptr;
  runtime::EventDispatcher* dispatcher_ = nullptr;
  bool active_ = true;
  bool notepadVisible_ = false;
  int currentState_ = 0;
  Slot bag_;
  Slot notepad_;
  Slot arrow_;
  Slot options_;
  Slot thumbs_;
  std::shared_ptr<runtime::TweenGroup> navtween_;
};

}  // namespace umbrakor::game
