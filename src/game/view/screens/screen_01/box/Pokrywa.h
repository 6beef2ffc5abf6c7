#pragma once
// The mechanism box's cover ("pokrywa"): four screws and the lid. It shows the screws' flags
// ("1" = out, in the order sroba_1 to sroba_4), asks the zoom whether a press on a screw is
// accepted, tilts the lid when one screw is left and drops it when none is.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class Cover;
class Screw;

class Pokrywa : public ClipBox {
 public:
  static constexpr int SCREWS = 4;
  static constexpr const char* NONE_OUT = "0000";
  static constexpr const char* ALL_OUT = "1111";

  Pokrywa();
  explicit Pokrywa(const runtime::ClipInit& init);

  /// Four characters of "0" and "1"; anything else counts as no screw out.
  [[nodiscard]] static std::string validFlags(const std::string& flags);

  void init(const std::string& flags);
  void update(bool animate = true);
  void dispose() override;

  std::string currentState = NONE_OUT;
  std::function<bool(int)> onScrewClicked;
  std::function<void()> onOpened;

  [[nodiscard]] std::shared_ptr<Cover> lid() const { return _lid; }
  [[nodiscard]] std::shared_ptr<Screw> screw(int index) const;

 private:
  void setUp();
  void onScrewDown(runtime::Event& event);
  void screwStep(Screw& screw, int step);
  void fallComplete();

  std::array<std::shared_ptr<Screw>, SCREWS> _screws{};
  std::shared_ptr<Cover> _lid;
};

}  // namespace umbrakor::game
