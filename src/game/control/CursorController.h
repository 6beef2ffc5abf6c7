#pragma once
// A static service that can show a clip in place of the system pointer, one frame per cursor
// look ("up", "over", "dialog", ...). Buttons, the dialogs controller and the bag name the look
// they want; while no cursor clip is installed, those requests change nothing.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace umbrakor::runtime {
class Stage;
class Event;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

/// A cursor request with a priority and a time; kept for the record, nothing reads it.
struct CursorParams {
  std::string name;
  int priority = 0;
  unsigned time = 0;
};

class CursorController {
 public:
  using ClipClass = std::function<std::shared_ptr<runtime::MovieClip>()>;

  /// Installs a cursor clip made from `clipClass` on top of the display root.
  static void init(runtime::Stage* stageReference, const ClipClass& clipClass);
  /// "" shows the system pointer; any other name shows that frame of the cursor clip.
  static void setCursor(const std::string& name);
  /// Accepted and ignored.
  static void setCursor(const std::string& name, bool priority);
  [[nodiscard]] static std::shared_ptr<runtime::MovieClip> clip();
  static void dispose();

  /// While true, setting a cursor changes nothing.
  static inline bool blocked = false;

  /// Whether the system pointer is shown (tests and the host read it).
  [[nodiscard]] static bool systemPointerShown();
};

}  // namespace umbrakor::game
