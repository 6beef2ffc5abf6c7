#pragma once
// The parts of the shell that other folders of the game build: the navigation layer, the
// intro, the pause popup's clip, the rating prompt, and the handlers of items,
// notes and the game's end. Each folder installs its maker here from one visible list
// (registerGameClasses); the shell calls what is installed and passes over what is not.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace umbrakor::game {

class IModel;
class CoreView;

/// What the pause popup's buttons call.
struct PopupActions {
  std::function<void()> onExit;
  std::function<void()> onBack;
  std::function<void()> onClose;
  std::function<void()> onYes;
  std::function<void()> onNo;
};

/// A running intro: its view, the call that starts it. It sends "introReady" and
/// "introFinished" on the view.
struct IntroParts {
  std::shared_ptr<runtime::DisplayObjectContainer> view;
  std::function<void()> init;
};

/// A screen index being shown: its view and its verbs. It sends "indexVisible",
/// "newIndexSelected" and "indexHidden" on the bus.
struct IndexParts {
  std::shared_ptr<runtime::DisplayObjectContainer> view;
  std::function<void()> show;
  std::function<void()> hide;
  std::function<int()> newIndexID;
};

struct ShellParts {
  using ContainerPtr = std::shared_ptr<runtime::DisplayObjectContainer>;

  /// The navigation layer, made once at start-up.
  static inline std::function<ContainerPtr(IModel&, runtime::EventDispatcher&)> makeNavigation;
  /// The navigation layer takes the row of the current game state.
  static inline std::function<void()> updateNavigation;
  /// The bag puts its selected item away at once.
  static inline std::function<void()> hideSelectedElement;
  /// Whether the notepad button shows.
  static inline std::function<void(bool)> setNotepadVisible;
  /// The pause popup's clip of a type, with what its buttons call.
  static inline std::function<ContainerPtr(const std::string& type, PopupActions actions)>
      makePopup;
  /// A new intro.
  static inline std::function<IntroParts(IModel&)> makeIntro;
  /// A new screen index, set up with the model and the bus.
  static inline std::function<IndexParts(IModel&, runtime::EventDispatcher&)> makeIndex;
  /// Registers the handlers of items, notes, the notepad and the game's end on the bus.
  static inline std::function<void(CoreView&)> addGameHandlers;
  /// The rating controller: made at start-up, started when the menu is live.
  static inline std::function<void()> initRateBox;
  static inline std::function<void()> startRateBox;
  static inline std::function<void()> updateRateLanguage;

  /// Forgets every maker, so a test can start the game again.
  static void resetForTests() {
    makeNavigation = nullptr;
    updateNavigation = nullptr;
    hideSelectedElement = nullptr;
    setNotepadVisible = nullptr;
    makePopup = nullptr;
    makeIntro = nullptr;
    makeIndex = nullptr;
    addGameHandlers = nullptr;
    initRateBox = nullptr;
    startRateBox = nullptr;
    updateRateLanguage = nullptr;
  }
};

}  // namespace umbrakor::game
