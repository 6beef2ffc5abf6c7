#pragma once
// Draws a subtree into a new picture through the host's renderer, for change snapshots and
// cached drawings.

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Image.h"

namespace umbrakor::runtime {

class Renderer;

class Snapshot {
 public:
  /// The part `area` (in the object's own coordinates) of the object and its children, at
  /// `scale` device pixels per unit. Null when the area is empty.
  static ImagePtr take(Renderer& renderer, const DisplayObject& object, const Rectangle& area,
                       float scale = 1);
};

}  // namespace umbrakor::runtime
