#pragma once
// The base of the close-ups that show a road sign ("znak drogowy": road sign). Each records its
// sign as seen in the condition "znaki", one flag per sign; the third sign seen, in any order,
// earns an achievement. The close-up of each sign sets its number before it starts.

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class ZnakDrogowy : public ScreenCore {
 public:
  static constexpr const char* CONDITION = "znaki";

  ZnakDrogowy() = default;
  explicit ZnakDrogowy(const runtime::ClipInit& init) : ScreenCore(init) {}

  void start() override;
  [[nodiscard]] int signNumber() const { return _znakID; }

 protected:
  void znakID(int id) { _znakID = id; }

 private:
  void saveAch();

  int _znakID = -1;
};

}  // namespace umbrakor::game
