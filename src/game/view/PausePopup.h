#pragma once
// The pause popup (`ESCPopup`): the volumes, the questions before a reset and before quitting,
// and the help pages, one labelled frame per kind. It shows the chosen frame, sets up its
// sliders and buttons and turns each button's tap into one of five callbacks; the shell decides
// what those do and shows, fades and disposes the popup. Drawn as the library clip
// `ESCPopupClip`.
//
// Its buttons and knobs never join the clip registry: the popup lives above every screen, so a
// change of screen beneath it must not dispose them.

#include <functional>
#include <memory>
#include <string>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class ESCPopup : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr double SOUND_STEP = 0.05;
  /// The folder of the help pages' movies, under the external assets.
  static constexpr const char* HELP_FOLDER = "external/01/";

  /// How a drawn slider is given its position and callbacks; installed by the slider's class so
  /// that the popup does not depend on it. Without it the sliders stay as drawn.
  struct SliderHooks {
    std::function<void(double)> onChange;
    Callback onDragStart;
    Callback onDragEnd;
  };
  using SliderSetup =
      std::function<void(const DisplayObjectPtr& slider, double position, SliderHooks hooks)>;
  static inline SliderSetup setupSlider;

  ESCPopup();
  explicit ESCPopup(const runtime::ClipInit& init);

  /// Chooses the kind ("" is "esc") and sets its frame up.
  void setType(const std::string& type);
  [[nodiscard]] const std::string& type() const { return type_; }
  void dispose() override;

  Callback onExit;
  Callback onBack;
  Callback onClose;
  Callback onYes;
  Callback onNo;

  // The sliders' reactions, public so that a slider of any kind can drive them.
  void musicChanged(double position);
  void soundChanged(double position);
  static void dragStarted();
  static void dragEnded();

  [[nodiscard]] const DisplayObjectPtr& helpPicture() const { return help_; }

 private:
  void construct();
  void wire(const char* name, Callback ESCPopup::*callback, bool stopPropagation = false);
  void keepOutOfRegistry(runtime::DisplayObjectContainer& root);
  void setupVolumes();
  void hideCloseButton();
  void loadHelp();

  std::string type_;
  DisplayObjectPtr help_;
  std::shared_ptr<runtime::LifetimeOwner> helpLoad_;
  double lastSoundPosition_ = -1;
};

}  // namespace umbrakor::game
