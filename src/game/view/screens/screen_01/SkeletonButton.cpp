/*
 * A saved used flag decides both what a tap does and whether the hand child can be touched. While
 * it is unset, setState keeps the hand inactive and closed to the pointer; the first tap opens it,
 * starts its animation, then sets the flag and saves it. Without a hand child the flag and remark
 * still work.
 */
#include "game/view/screens/screen_01/SkeletonButton.h"

#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"

namespace umbrakor::game {

SkeletonButton::SkeletonButton() { setUp(); }

SkeletonButton::SkeletonButton(const runtime::ClipInit& init) : CoreTapButton(init) { setUp(); }

void SkeletonButton::setUp() { _hand = childAs<CoreTapButton>("hand"); }

void SkeletonButton::handTakesPointer(bool value) {
  if (!_hand) return;
  _hand->setMouseEnabled(value);
  _hand->setMouseChildren(value);
}

bool SkeletonButton::setState(const ClipStateVO& vo) {
  if (!CoreTapButton::setState(vo)) return false;
  if (!_hand) return true;
  if (clipState().used) {
    _hand->setEnabled(true);
    handTakesPointer(true);
    // A state restored as used jumps straight to the label, so the animation started by the first
    // tap is not replayed.
    _hand->moveToFrame("opadnieta");
  } else {
    _hand->setActive(false);
    _hand->setEnabled(false);
    handTakesPointer(false);
  }
  return true;
}

bool SkeletonButton::onTap(runtime::Event& event) {
  auto hold = shared();
  if (hasClipState() && !clipState().used) {
    if (_hand) {
      _hand->setEnabled(true);
      _hand->setActive(true);
      handTakesPointer(true);
      _hand->play();
    }
    mutableClipState()->used = true;
    saveState();
  } else {
    auto* m = model() != nullptr ? model() : GameParams::model;
    if (m != nullptr && m->dialogController() != nullptr) {
      m->dialogController()->showComment(std::string("szkielet_ziemia"));
    }
  }
  return CoreTapButton::onTap(event);
}

}  // namespace umbrakor::game
