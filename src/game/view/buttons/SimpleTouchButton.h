#pragma once
// A tap button that its container shows at one point and hides at another: shown, it is active
// and takes taps; hidden, it takes none. It may wear a skin made from a picture class.

#include <functional>
#include <memory>

#include "game/interfaces/Geometry.h"
#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class SimpleTouchButton : public CoreTapButton {
 public:
  using SkinClass = std::function<std::shared_ptr<runtime::DisplayObject>()>;

  SimpleTouchButton();
  explicit SimpleTouchButton(const runtime::ClipInit& init);

  [[nodiscard]] bool show() const { return shown_; }
  void setShow(bool value);
  void setActive(bool value) override;
  void setSkinClass(const SkinClass& skinClass);
  [[nodiscard]] std::shared_ptr<runtime::DisplayObject> skinClip() const { return skin_; }
  void startPosition(int x, int y, bool moveTo = true);
  void endPosition(int x, int y);
  [[nodiscard]] Point start() const { return start_; }
  [[nodiscard]] Point end() const { return end_; }

 protected:
  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  Point start_;
  Point end_;
  std::shared_ptr<runtime::DisplayObject> skin_;
  bool shown_ = true;
  bool activeFlag_ = false;
};

}  // namespace umbrakor::game
