#pragma once
// Finds the object under the pointer and sends it the pointer's events: press, move, release,
// click, and over/out/roll-over/roll-out kept up to date before each of them and once a frame.

#include <memory>

#include "runtime/display/InteractiveObject.h"
#include "runtime/host/Host.h"

namespace umbrakor::runtime {

class Stage;
class DisplayObjectContainer;

class PointerRouter {
 public:
  explicit PointerRouter(Stage& stage) : stage_(stage) {}

  /// Handles one pointer event; the point is in root coordinates.
  void handle(PointerInput::Kind kind, Point root, bool touch);
  /// Brings over and out up to date with whatever moved under a resting pointer.
  void refresh();
  [[nodiscard]] Point position() const { return position_; }

  /// The target at a point of the root's coordinates; the stage when nothing else is hit.
  [[nodiscard]] std::shared_ptr<InteractiveObject> targetAt(Point root) const;

 private:
  struct Hit {
    InteractiveObject* target = nullptr;
    bool drawn = false;
  };
  /// `inParent` is the point in the object's parent's coordinates; `root` the same point in the
  /// root's, for hit areas that may stand anywhere.
  Hit search(const DisplayObject& object, Point inParent, Point root, bool inputAllowed) const;
  Hit searchContainer(const DisplayObjectContainer& c, Point local, Point root,
                      bool inputAllowed) const;
  void updateOver(const std::shared_ptr<InteractiveObject>& target);
  void send(const std::shared_ptr<InteractiveObject>& target, const char* type, bool bubbles,
            InteractiveObject* related) const;

  Stage& stage_;
  Point position_;
  bool known_ = false;
  bool down_ = false;
  bool touch_ = false;
  std::weak_ptr<InteractiveObject> over_;
  std::weak_ptr<InteractiveObject> pressed_;
};

}  // namespace umbrakor::runtime
