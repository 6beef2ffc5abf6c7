#pragma once
// A button held down for as long as the pointer stays pressed: it reports the press and the
// release to its callbacks, animates its default segment and plays its main sound while held.
// Rolling off the button ends the hold unless switched off; with `useStage` a release anywhere
// on the display ends it.

#include <functional>
#include <memory>

#include "game/view/buttons/CoreButton.h"

namespace umbrakor::game {

class ClickAndHold : public CoreButton {
 public:
  using TouchCallback = std::function<void(ClickAndHold&)>;

  ClickAndHold();
  explicit ClickAndHold(const runtime::ClipInit& init);

  void setEnabled(bool value) override;
  void startTouch();
  void stopTouch();
  void destroy(bool autoDispose = false) override;

  TouchCallback touchBegin;
  TouchCallback touchEnd;
  bool isClicked = false;
  /// False: the button changes no frame on press and release.
  bool autoAnimate = true;
  bool interactOnRollOut = true;
  bool useStage = false;

 protected:
  /// True when the press (the release) was taken.
  virtual bool onTouchBegin(runtime::Event& event);
  virtual bool onTouchEnd(runtime::Event& event);
  void rollOutHandler(runtime::Event& event);
  void repeat() override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  void construct();
  void handlePress(runtime::Event& event);
  void handleRelease(runtime::Event& event);
  void listenForRelease();
  void stopListeningForRelease();
  [[nodiscard]] static bool refusedAsBubbled(const runtime::Event& event);

  std::weak_ptr<runtime::DisplayObject> releaseStage_;
};

}  // namespace umbrakor::game
