#pragma once
// How the scripted player finds what a script names: `X,Y` on the design grid, or a path of
// instance names (`rack/d3`, each name an ancestor of the next, not only its parent), with an
// optional `+DX,DY` beside the object's origin.

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace umbrakor::drive {

struct TargetSpec {
  std::optional<runtime::Point> design;  ///< X,Y on the design grid
  std::string path;                      ///< names joined by '/'
  runtime::Point offset;                 ///< the +DX,DY after a name
};

/// Reads a TARGET word; nothing when it is neither X,Y nor a name.
[[nodiscard]] std::optional<TargetSpec> parseTarget(const std::string& word);

/// A number in the C locale's form whatever the process locale ("1.5", "-2").
[[nodiscard]] std::optional<double> parseNumber(const std::string& text);

/// The object a path names: the topmost in drawing order that has each earlier name among its
/// ancestors, in order. Null when there is none.
[[nodiscard]] std::shared_ptr<runtime::DisplayObject> findByPath(runtime::Stage& stage,
                                                                 const std::string& path);

/// A design point in the display root's coordinates: through the application object (the
/// stage's first child) when there is one.
[[nodiscard]] runtime::Point designToRoot(runtime::Stage& stage, runtime::Point design);

/// A point of the root at which the real hit test gives `object` or one of its descendants:
/// its origin when that serves, else the first of a grid over its bounds.
[[nodiscard]] std::optional<runtime::Point> pressPoint(runtime::Stage& stage,
                                                       const runtime::DisplayObject& object);

/// True when the object and all its ancestors are shown and it stands on the display.
[[nodiscard]] bool shown(const runtime::DisplayObject& object);

}  // namespace umbrakor::drive
