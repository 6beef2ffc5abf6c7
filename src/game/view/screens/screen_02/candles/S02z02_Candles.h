#pragma once
// The candles close-up of screen 2: eleven candles of which only the first burns, and a splinter.
// The player carries fire from wick to wick with the splinter; when all burn, the chapel has half
// of the angel's light. The progress lives in screen 2's state "candles".

#include <array>
#include <memory>
#include <optional>

#include "game/interfaces/Geometry.h"
#include "game/view/ScreenCore.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Timer.h"

namespace umbrakor::runtime {
class Event;
}

namespace umbrakor::game {

class ClickAndHold;
class CoreTapButton;
class Stick;

class S02z02_Candles : public ScreenCore {
 public:
  static constexpr int CANDLES_COUNT = 11;
  static constexpr double RADIUS = 100;

  S02z02_Candles();
  explicit S02z02_Candles(const runtime::ClipInit& init);

  void start() override;
  void dispose() override;

  [[nodiscard]] const std::shared_ptr<Stick>& stick() const { return _stick; }
  [[nodiscard]] bool lit(int candle) const {
    return _candlesLit.at(static_cast<std::size_t>(candle - 1)) == 1;
  }
  [[nodiscard]] std::optional<Rect> dragRect() const { return _dragRect; }

 private:
  void setUp();
  void wickTapped(CoreTapButton& point);
  void pressed(ClickAndHold& stick);
  void released(ClickAndHold& stick);
  void onPointerMove(runtime::Event& event);
  void moveStep();
  void lightCandle(int candle);
  void closeSoon();
  void stopListening();
  [[nodiscard]] std::shared_ptr<runtime::MovieClip> flame(int candle) const;

  std::shared_ptr<Stick> _stick;
  std::array<Point, CANDLES_COUNT> _points{};
  std::array<int, CANDLES_COUNT> _candlesLit{};
  double _radius = RADIUS;
  double _stickStartY = 0;
  runtime::DisplayObjectContainer* _stage = nullptr;
  std::optional<Rect> _dragRect;
  std::optional<Point> _stickPosition;
  bool _listening = false;
  runtime::Timer::Handle _timer;
  // Owns the close timer, so a zoom closed early shows no closing comment.
  std::unique_ptr<runtime::LifetimeOwner> _timers = std::make_unique<runtime::LifetimeOwner>();
};

}  // namespace umbrakor::game
