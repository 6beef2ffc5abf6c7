/*
 * Handles taps on the ribcage and rebuilds the bed from its saved clip state. The state's "used"
 * flag separates the first tap, which drops the skull, from later ones, which only bring a
 * comment; both play the bed's own timeline. That timeline calls back through the "okoOpadlo"
 * hook, and _breakComment carries the news of a first tap to it.
 */
#include "game/view/screens/screen_01/BedButton.h"

#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/CoreTapButton.h"

namespace umbrakor::game {

namespace {
IModel* anyModel(const ClipBox& clip) {
  return clip.model() != nullptr ? clip.model() : GameParams::model;
}
}  // namespace

BedButton::BedButton() { setUp(); }

BedButton::BedButton(const runtime::ClipInit& init) : ClipBox(init) { setUp(); }

void BedButton::setUp() {
  _czacha = childAs<runtime::MovieClip>("czacha");
  _klatka = childAs<CoreTapButton>("klatka_btn");
  if (_czacha) _czacha->stop();
  // The skull ignores the pointer while it is still on the skeleton; the first tap, or a restored
  // "used" state, turns its input on.
  skullTakesPointer(false);
  if (_klatka) _klatka->onTapFunction = [this](CoreTapButton&) { klatkaTapHandler(); };
  addHook("okoOpadlo", [this](const std::string&) { okoOpadlo(); });
}

void BedButton::skullTakesPointer(bool value) {
  if (!_czacha) return;
  _czacha->setMouseEnabled(value);
  _czacha->setMouseChildren(value);
}

void BedButton::klatkaTapHandler() {
  auto hold = shared();
  auto* m = anyModel(*this);
  if (hasClipState() && !clipState().used) {
    if (_czacha) _czacha->gotoAndPlay("anim");
    skullTakesPointer(true);
    mutableClipState()->used = true;
    if (m != nullptr && m->states() != nullptr) m->states()->conditionMet("oko1", Value(true));
    saveState();
    // Set before play() below, so the hook finds it when the bed's timeline reaches the fall.
    // Later taps leave it false, and the hook then stays silent.
    _breakComment = true;
  } else if (m != nullptr && m->dialogController() != nullptr) {
    m->dialogController()->showComment(std::string("szkielet_gora_lozka_bez_glowy"));
  }
  play();
}

void BedButton::okoOpadlo() {
  if (!_breakComment) return;
  _breakComment = false;
  auto* m = anyModel(*this);
  if (m != nullptr && m->dialogController() != nullptr) {
    m->dialogController()->showComment(std::string("szkielet_czaszka_stluczona"));
  }
}

bool BedButton::setState(const ClipStateVO& vo) {
  if (!ClipBox::setState(vo)) return false;
  // A saved frame of 0 or less becomes frame 1; a saved 5 is shown as 5.
  gotoAndStop(clipState().frameNumber() > 0 ? clipState().frameNumber() : 1);
  if (clipState().used && _czacha) {
    skullTakesPointer(true);
    auto* m = anyModel(*this);
    const bool eyeTaken =
        m != nullptr && m->states() != nullptr && m->states()->isStockFound(StockMap::EYE, "a");
    // The skull goes straight to its end position without replaying the fall, with or without the
    // eye, depending on whether the player has found it.
    _czacha->gotoAndStop(eyeTaken ? "no_eye" : "finish");
  }
  return true;
}

void BedButton::dispose() {
  if (_czacha) _czacha->stop();
  if (_klatka) _klatka->onTapFunction = nullptr;
  ClipBox::dispose();
}

}  // namespace umbrakor::game
