#pragma once
// The notepad button of the navigation layer (symbol `VorgathNotepadButton`): a tap opens or
// closes the notepad panel through the bus, each change playing its animation while the button
// refuses taps, and a saved note plays the quill's writing run.

#include "game/view/buttons/SimpleTouchButton.h"

namespace umbrakor::game {

class NotepadButton : public SimpleTouchButton {
 public:
  static constexpr const char* SYMBOL = "VorgathNotepadButton";

  explicit NotepadButton(const runtime::ClipInit& init);

  /// True: closed (frame 1). Each change plays its animation with the button disabled.
  [[nodiscard]] bool up() const { return isUP_; }
  void setUp(bool value);
  /// The end of an open or close animation: the button takes taps again.
  void animFinished();
  /// Plays the writing animation and its sound.
  void saveNote();
  void stop() override;
  [[nodiscard]] bool isAnimating() const { return isAnimating_; }

 protected:
  bool onButtonOver(runtime::Event* event) override;
  bool onButtonOut(runtime::Event* event) override;

 private:
  void tapped();
  [[nodiscard]] bool onLabel(const char* label) const;

  bool isAnimating_ = false;
  bool isUP_ = true;
};

}  // namespace umbrakor::game
