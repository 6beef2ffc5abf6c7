#pragma once
// The skeleton slumped against the cell wall. The first tap breaks off its hand, which falls to
// the floor to be picked up; later taps get a remark.

#include <memory>

#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

class SkeletonButton : public CoreTapButton {
 public:
  SkeletonButton();
  explicit SkeletonButton(const runtime::ClipInit& init);

  bool setState(const ClipStateVO& vo) override;

 protected:
  bool onTap(runtime::Event& event) override;

 private:
  void setUp();
  void handTakesPointer(bool value);
  std::shared_ptr<CoreTapButton> _hand;
};

}  // namespace umbrakor::game
