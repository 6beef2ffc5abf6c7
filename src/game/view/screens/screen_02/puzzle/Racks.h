#pragma once
// The racks puzzle behind the chapel's side door: seven racks of differing widths stand side by
// side and are put in order by swapping two at a time, by dragging one onto another or by
// tapping two in turn. Drawn abutting in the order 1 to 7, they show one whole picture only when
// solved. Rack 3 is missing until the player brings it.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime {
class Event;
}

namespace umbrakor::game {

class ClickAndHold;
class RacksGroup;

class Racks : public runtime::MovieClip, public IDisposable {
 public:
  static constexpr const char* ORDER_START = "6437251";
  static constexpr const char* ORDER_GOOD = "1234567";
  static constexpr int RACKS_COUNT = 7;
  static constexpr double MIN_MOVE = 3;
  static constexpr double ROW_WIDTH = 615;

  Racks();
  explicit Racks(const runtime::ClipInit& init);

  /// Works out the slots of an order ("" is the start order; shorter texts are ignored) and,
  /// with `place`, moves every rack to its slot.
  void computePositions(const std::string& order, bool place = true);
  /// Rack n shows the empty gap.
  void hideElement(int n = 3);
  /// Rack n comes into view.
  void showElement(int n = 3);

  [[nodiscard]] const std::string& order() const { return _order; }
  [[nodiscard]] bool active() const { return _active; }
  void setActive(bool value) { _active = value; }
  [[nodiscard]] bool finished() const { return _finished; }
  [[nodiscard]] float slotX(int slot) const {
    return _positions.at(static_cast<std::size_t>(slot));
  }
  [[nodiscard]] int width(int rackId) const {
    return _widths.at(static_cast<std::size_t>(rackId - 1));
  }
  [[nodiscard]] const std::shared_ptr<RacksGroup>& group() const { return _group; }

  std::function<void()> onUpdate;
  std::function<void()> onTap;

  void dispose() override;

 private:
  enum class Kind { In, Up, Out };

  void setUp();
  std::shared_ptr<ClickAndHold> rack(int id) const;
  void animateBTN(ClickAndHold& rack, Kind kind);
  void lower(std::shared_ptr<ClickAndHold>& selected);
  void press(ClickAndHold& rack);
  void release(ClickAndHold& rack);
  void onPointerMove(runtime::Event& event);
  void moveTo(double pointerX);
  void releaseAfterDrag();
  void releaseAfterTap(const std::shared_ptr<ClickAndHold>& tapped);
  void replaceElements();
  void slideEnded();
  void checkSolved();
  void clearPress();
  [[nodiscard]] double pointerX() const;
  [[nodiscard]] double rowWidth() const;
  [[nodiscard]] int slotOf(int rackId) const;

  std::shared_ptr<RacksGroup> _group;
  std::shared_ptr<runtime::MovieClip> _zebatki;
  std::string _order = ORDER_START;
  std::array<int, RACKS_COUNT> _widths{};
  std::array<float, RACKS_COUNT> _positions{};
  double _borderMax = ROW_WIDTH;
  std::shared_ptr<ClickAndHold> _selected1;
  std::shared_ptr<ClickAndHold> _selected2;
  std::shared_ptr<ClickAndHold> _btnToMove;
  int _btnToMoveId = -1;
  double _startX = -1;
  double _touchDiff = -1;
  bool _isMoving = false;
  bool _listening = false;
  bool _active = true;
  bool _finished = false;
  int _slidesPending = 0;
};

}  // namespace umbrakor::game
