#pragma once
// The tap button. One tap: ignored when it ended a drag of the screen layers; kept from the
// containers above unless the button lets it through; announced; checked against the item the
// clip's entry requires; then the entry's `click` block runs, and after it the handler that
// screen code gave the button.

#include <functional>
#include <string>

#include "game/interfaces/IDisposable.h"
#include "game/view/buttons/CoreButton.h"

namespace umbrakor::game {

class CoreTapButton : public CoreButton {
 public:
  using TapFunction = std::function<void(CoreTapButton&)>;

  CoreTapButton();
  explicit CoreTapButton(const runtime::ClipInit& init);

  /// False: the button acts on the press instead of the tap.
  void setInteractOnClick(bool value);
  [[nodiscard]] bool interactOnClick() const { return interactOnClick_; }

  /// The item check: true when the selected item is `stockID` (it is then used up), or without a
  /// model. Otherwise shows the missing-item or wrong-item comment and gives false. A name given
  /// here takes the place of the entry's.
  bool executeForStock(int stockID, const std::string& commentBrak = "",
                       const std::string& commentInny = "");

  /// Run after a `click` block ran (or counts as run), with the button.
  TapFunction onTapFunction;

  void dispose() override;

 protected:
  /// The tap road; true when the tap was taken.
  virtual bool onTap(runtime::Event& event);
  /// Runs the `click` block and then the code tap handler.
  void parseClick();
  void addEvents(runtime::MovieClip* clip) override;
  void removeEvents(runtime::MovieClip* clip) override;

 private:
  void handleTap(runtime::Event& event);
  [[nodiscard]] const std::string& tapType() const;

  bool interactOnClick_ = true;
};

}  // namespace umbrakor::game
