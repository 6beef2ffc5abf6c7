#pragma once
// Turns SDL's events into the runtime's input: one pointer (the mouse, or the first finger while
// it is down), the hardware keys the game knows, focus as activation, and quitting.

#include <SDL.h>

#include <optional>

#include "runtime/host/Host.h"

namespace umbrakor::platform {

class SdlInput {
 public:
  /// The input `event` stands for, or nothing. `scaleX`/`scaleY` take window points to device
  /// pixels (above 1 on high-DPI screens).
  std::optional<runtime::InputEvent> translate(const SDL_Event& event, int outputWidth,
                                               int outputHeight, float scaleX, float scaleY);

 private:
  std::optional<runtime::InputEvent> finger(const SDL_TouchFingerEvent& e, int width, int height);
  static std::optional<runtime::InputEvent> key(const SDL_KeyboardEvent& e);
  static std::optional<runtime::InputEvent> window(const SDL_WindowEvent& e);

  std::optional<SDL_FingerID> finger_;  // the finger that is the pointer, while it is down
  bool mouseDown_ = false;
};

}  // namespace umbrakor::platform
