#pragma once
// The screen controller: loads, builds, blocks and moves the current screen.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/Geometry.h"

namespace umbrakor::game {

class ScreenVO;

/// An easing function of the tweens: progress 0..1 to eased 0..1.
using Ease = std::function<double(double)>;

class IScreenController {
 public:
  virtual ~IScreenController() = default;
  virtual void loadExternalAssets(std::shared_ptr<ScreenVO> externalVO = nullptr) = 0;
  virtual ContainerPtr getExternalContent(const std::string& name) = 0;
  virtual SoundPtr getLoadedSound(const std::string& name) = 0;
  /// A black cover fades in over `time` seconds (1 when NaN), `onBlack` runs, it fades out.
  virtual void blackout(bool block = true, Callback onBlack = nullptr, Callback onFinish = nullptr,
                        double time = NAN) = 0;
  virtual void setScreenBlocked(bool blocked) = 0;
  [[nodiscard]] virtual bool screenBlocked() const = 0;
  [[nodiscard]] virtual ContainerPtr screenParent() const = 0;
  [[nodiscard]] virtual ContainerPtr screenContainer() const = 0;
  [[nodiscard]] virtual ContainerPtr screenDummy() const = 0;
  virtual void removeScreenFromContainer(bool setParentToNull = true) = 0;
  virtual void hideScreenContainer() = 0;
  virtual void restoreScreenContainer() = 0;
  virtual void animateAccLayers(Point to, std::optional<Point> from = std::nullopt,
                                Callback onComplete = nullptr, double time = 6, Ease ease = nullptr,
                                bool autoUnblock = true) = 0;
};

}  // namespace umbrakor::game
