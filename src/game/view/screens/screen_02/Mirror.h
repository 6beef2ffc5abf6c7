#pragma once
// A mirror on the angel's dais. It turns through four positions; a whole mirror shows its
// reflection and sends a ray on. The first mirror lies broken until four pieces are set into it:
// then its crack shows the pieces in place so far.

#include <string>

#include "game/view/buttons/MultiFrameButton.h"

namespace umbrakor::game {

class Mirror : public MultiFrameButton {
 public:
  static constexpr int PIECES = 4;

  Mirror();
  explicit Mirror(const runtime::ClipInit& init);

  [[nodiscard]] const std::string& mirrorState() const { return _state; }
  /// "" broken and empty, "finished" whole, else four flags of the pieces set.
  void setMirrorState(const std::string& value);
  [[nodiscard]] bool broken() const { return _broken; }
  /// Writes the current state again.
  void update();

 protected:
  bool onTap(runtime::Event& event) override;

 private:
  void setUp();
  void showPosition(int position);

  std::string _state;
  bool _broken = false;
};

}  // namespace umbrakor::game
