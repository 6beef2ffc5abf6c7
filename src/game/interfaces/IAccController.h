#pragma once
// The parallax controller: moves a screen's layers sideways as the player drags.

#include <cmath>
#include <memory>
#include <optional>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IAccUpdatable.h"

namespace umbrakor::game {

class IAccController {
 public:
  virtual ~IAccController() = default;
  [[nodiscard]] virtual bool paused() const = 0;
  virtual void setPaused(bool value) = 0;
  /// Puts the view at the point's x, clamped to +-shift (NaN: the model's largest shift; no
  /// point: the left end).
  virtual void updateAccWithPoint(std::optional<Point> pt = std::nullopt, double shift = NAN) = 0;
  virtual void addUpdater(const std::shared_ptr<IAccUpdatable>& updater) = 0;
  /// The last position given to the layers, -1 .. 1; 0 before any.
  [[nodiscard]] virtual double positionX() const = 0;
  virtual void removeUpdater(const std::shared_ptr<IAccUpdatable>& updater) = 0;
  virtual void clean() = 0;
  /// The press in progress (or the last one) has turned into a drag.
  [[nodiscard]] virtual bool stageMoved() const = 0;
};

}  // namespace umbrakor::game
