#pragma once
// The cell's bed with its skeleton's upper half. The first tap on the ribcage shakes the bed and
// knocks the skull off, which breaks on the floor and lets go of its glass eye; later taps only
// shake the bed.

#include <memory>

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class CoreTapButton;

class BedButton : public ClipBox {
 public:
  BedButton();
  explicit BedButton(const runtime::ClipInit& init);

  bool setState(const ClipStateVO& vo) override;
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<runtime::MovieClip>& skull() const { return _czacha; }

 private:
  void setUp();
  void klatkaTapHandler();
  void okoOpadlo();
  void skullTakesPointer(bool value);

  std::shared_ptr<runtime::MovieClip> _czacha;
  std::shared_ptr<CoreTapButton> _klatka;
  bool _breakComment = false;
};

}  // namespace umbrakor::game
