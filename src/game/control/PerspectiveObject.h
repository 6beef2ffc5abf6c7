#pragma once
// One parallax layer: a clip of the screen that moves sideways by its factor ("mnoznik",
// multiplier) of the common shift.

#include <memory>
#include <optional>
#include <string>

#include "game/interfaces/Geometry.h"
#include "game/interfaces/IAccUpdatable.h"
#include "game/interfaces/IDisposable.h"
#include "runtime/display/DisplayObject.h"

namespace umbrakor::game {

class PerspectiveObject : public IAccUpdatable, public IDisposable {
 public:
  /// Binds the clip at its present place; a factor of -1 keeps the one set before.
  void init(const std::shared_ptr<runtime::DisplayObject>& clip, double factor = -1);
  void update(double x, double y, double maxShift) override;
  [[nodiscard]] double mnoznik() const { return mnoznik_; }
  void setMnoznik(double factor) { mnoznik_ = factor; }
  [[nodiscard]] const std::string& referenceName() const { return referenceName_; }
  void dispose() override;

 private:
  std::weak_ptr<runtime::DisplayObject> reference_;
  std::string referenceName_;
  std::optional<Point> startPoint_;
  double mnoznik_ = 0;
};

}  // namespace umbrakor::game
