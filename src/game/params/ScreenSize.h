#pragma once
// The logical screen in design units: the 1024 x 768 grid, its scale and the visible region.

#include <cmath>
#include <optional>
#include <string>

#include "game/interfaces/Geometry.h"

namespace umbrakor::game {

class ScreenSize {
 public:
  static constexpr double DEFAULT_WIDTH = 1024;
  static constexpr double DEFAULT_HEIGHT = 768;
  /// Beyond this scaled width the screen gets side margins.
  static constexpr double MAX_WIDTH = 1152;

  static inline int width = 1024;
  static inline int height = 768;
  static inline double scaledWidth = NAN;
  static inline double scaledHeight = NAN;
  static inline int marginX = 0;
  static inline int marginY = 0;
  static inline std::optional<Rect> visibleScreenSize;
  static inline std::optional<Rect> fullScreenSourceRect;
  static inline bool isWideScreen = false;

  /// Recomputes scale, scaled size, centre and position. Never clears the wide flag or the margin,
  /// and never replaces a visible rectangle that is already set.
  static void update();
  /// Runs `update` first when it has never run.
  static Point center();
  static std::optional<Point> position() { return position_; }
  static double screenScale() { return scale_; }
  static Point resolution() { return {static_cast<double>(width), static_cast<double>(height)}; }
  static std::string toString();
  static void resetForTests();

 private:
  static inline double scale_ = 1;
  static inline std::optional<Point> center_;
  static inline std::optional<Point> position_;
};

}  // namespace umbrakor::game
