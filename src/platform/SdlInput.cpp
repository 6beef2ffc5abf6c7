/*
 * Maps one SDL event at a time to at most one runtime input, handing touches, keys and window
 * events to a helper each. Mouse and fingers share a single pointer: mouseDown_ and finger_ record
 * which of them holds it, and neither can press while the other does. Events have to be passed in
 * the order SDL delivers them, because whether a press was accepted decides what becomes of its
 * release.
 */
#include "platform/SdlInput.h"

namespace umbrakor::platform {

using runtime::InputEvent;
using runtime::PointerInput;

std::optional<InputEvent> SdlInput::translate(const SDL_Event& event, int outputWidth,
                                              int outputHeight, float scaleX, float scaleY) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      // SDL also reports a finger as a mouse; the finger events already carry it.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || finger_) return {};
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Catches the release of a press that was not passed on: a button pressed while a finger was
      // down left mouseDown_ false, so its later release changes nothing and yields no stray Up.
      if (down == mouseDown_) return {};
      mouseDown_ = down;
      return PointerInput{down ? PointerInput::Kind::Down : PointerInput::Kind::Up,
                          static_cast<float>(b.x) * scaleX, static_cast<float>(b.y) * scaleY,
                          false};
    }
    case SDL_MOUSEMOTION: {
      const auto& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID || finger_) return {};
      // Moves are reported with the button up as well. At a scale of 2, window point 100 becomes
      // pixel 200.
      return PointerInput{PointerInput::Kind::Move, static_cast<float>(m.x) * scaleX,
                          static_cast<float>(m.y) * scaleY, false};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return finger(event.tfinger, outputWidth, outputHeight);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return key(event.key);
    case SDL_WINDOWEVENT:
      return window(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return runtime::LifecycleInput{runtime::Lifecycle::Deactivate};
    case SDL_APP_DIDENTERFOREGROUND:
      return runtime::LifecycleInput{runtime::Lifecycle::Activate};
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return runtime::QuitInput{};
    default:
      return {};
  }
}

std::optional<InputEvent> SdlInput::finger(const SDL_TouchFingerEvent& e, int width, int height) {
  // SDL gives touch positions as fractions of the window, so 0.25 across an 800 pixel output is x
  // = 200.
  const float x = e.x * static_cast<float>(width);
  const float y = e.y * static_cast<float>(height);
  if (e.type == SDL_FINGERDOWN) {
    if (finger_ || mouseDown_) return {};  // one pointer: later fingers are ignored
    finger_ = e.fingerId;
    return PointerInput{PointerInput::Kind::Down, x, y, true};
  }
  // When the tracked finger lifts, another one still resting on the screen stays ignored until it
  // is pressed anew.
  if (!finger_ || *finger_ != e.fingerId) return {};
  if (e.type == SDL_FINGERUP) {
    finger_.reset();
    return PointerInput{PointerInput::Kind::Up, x, y, true};
  }
  return PointerInput{PointerInput::Kind::Move, x, y, true};
}

std::optional<InputEvent> SdlInput::key(const SDL_KeyboardEvent& e) {
  // A held key repeats its down event; the repeats are dropped. Keys outside the switch still
  // produce input, as Other.
  if (e.repeat != 0) return {};
  runtime::KeyCode code = runtime::KeyCode::Other;
  switch (e.keysym.sym) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      code = runtime::KeyCode::Back;
      break;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      code = runtime::KeyCode::Menu;
      break;
    case SDLK_AC_SEARCH:
    case SDLK_FIND:
      code = runtime::KeyCode::Search;
      break;
    case SDLK_ESCAPE:
      code = runtime::KeyCode::Escape;
      break;
    case SDLK_SPACE:
      code = runtime::KeyCode::Space;
      break;
    default:
      break;
  }
  return runtime::KeyInput{code, e.type == SDL_KEYDOWN};
}

std::optional<InputEvent> SdlInput::window(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return runtime::LifecycleInput{runtime::Lifecycle::Activate};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return runtime::LifecycleInput{runtime::Lifecycle::Deactivate};
    case SDL_WINDOWEVENT_CLOSE:
      return runtime::QuitInput{};
    default:
      return {};
  }
}

}  // namespace umbrakor::platform
