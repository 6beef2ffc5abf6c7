/*
 * Feeds hand-made SDL events to SdlInput and checks the runtime input that comes out, or that
 * nothing does. The builder functions zero an event and fill in only the fields a test needs; the
 * Translate fixture passes it on with a fixed output size and scale. SdlInput remembers between
 * calls which finger is the pointer, so the order of the events within a test matters.
 */
#include "platform/SdlInput.h"

#include <gtest/gtest.h>

namespace umbrakor::platform {
namespace {

using runtime::PointerInput;

// A real mouse has the default id 0 here; passing SDL_TOUCH_MOUSEID marks the event as one SDL
// made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels like the mouse.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class Translate : public ::testing::Test {
 protected:
  std::optional<runtime::InputEvent> feed(const SDL_Event& e) {
    // The two kinds of position use different arguments: a finger at x 0.5 becomes 0.5 * 200 =
    // 100, while a mouse at x 10 becomes 10 * 2.0 = 20.
    return input.translate(e, 200, 100, 2.0F, 2.0F);
  }
  // Google Test builds a new fixture for each test, so no finger is down at the start.
  SdlInput input;
};

TEST_F(Translate, MouseCountsInDevicePixels) {
  const auto down = feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  ASSERT_TRUE(down);
  const auto& p = std::get<PointerInput>(*down);
  EXPECT_EQ(p.kind, PointerInput::Kind::Down);
  EXPECT_FLOAT_EQ(p.x, 20);
  EXPECT_FLOAT_EQ(p.y, 40);
  EXPECT_FALSE(p.touch);
}

TEST_F(Translate, FirstFingerIsThePointerAndItsMouseEchoIsDropped) {
  const auto down = feed(fingerEvent(SDL_FINGERDOWN, 7, 0.5F, 0.5F));
  ASSERT_TRUE(down);
  EXPECT_TRUE(std::get<PointerInput>(*down).touch);
  EXPECT_FLOAT_EQ(std::get<PointerInput>(*down).x, 100);
  // SDL repeats the finger as a mouse; a second finger is ignored, so is its lift.
  EXPECT_FALSE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_TOUCH_MOUSEID)));
  // Finger 8 is ignored through its whole life. If its lift came through, the press still held by
  // finger 7 would end early.
  EXPECT_FALSE(feed(fingerEvent(SDL_FINGERDOWN, 8, 0.1F, 0.1F)));
  EXPECT_FALSE(feed(fingerEvent(SDL_FINGERMOTION, 8, 0.2F, 0.1F)));
  EXPECT_FALSE(feed(fingerEvent(SDL_FINGERUP, 8, 0.2F, 0.1F)));
  const auto move = feed(fingerEvent(SDL_FINGERMOTION, 7, 0.6F, 0.5F));
  ASSERT_TRUE(move);
  EXPECT_EQ(std::get<PointerInput>(*move).kind, PointerInput::Kind::Move);
  const auto up = feed(fingerEvent(SDL_FINGERUP, 7, 0.6F, 0.5F));
  ASSERT_TRUE(up);
  EXPECT_EQ(std::get<PointerInput>(*up).kind, PointerInput::Kind::Up);
  // With the first finger gone, the next one is the pointer.
  EXPECT_TRUE(feed(fingerEvent(SDL_FINGERDOWN, 8, 0.1F, 0.1F)));
}

TEST_F(Translate, HardwareKeys) {
  // Two different keys give Back, and a letter key is still reported, as Other, rather than
  // dropped.
  const std::pair<SDL_Keycode, runtime::KeyCode> cases[] = {
      {SDLK_BACKSPACE, runtime::KeyCode::Back}, {SDLK_AC_BACK, runtime::KeyCode::Back},
      {SDLK_MENU, runtime::KeyCode::Menu},      {SDLK_AC_SEARCH, runtime::KeyCode::Search},
      {SDLK_ESCAPE, runtime::KeyCode::Escape},  {SDLK_SPACE, runtime::KeyCode::Space},
      {SDLK_a, runtime::KeyCode::Other},
  };
  for (const auto& [sym, code] : cases) {
    const auto got = feed(keyEvent(sym, true));
    ASSERT_TRUE(got) << sym;
    EXPECT_EQ(std::get<runtime::KeyInput>(*got).key, code) << sym;
    EXPECT_TRUE(std::get<runtime::KeyInput>(*got).down);
  }
  EXPECT_FALSE(feed(keyEvent(SDLK_BACKSPACE, true, true))) << "held keys do not repeat";
}

TEST_F(Translate, FocusAndClosing) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // A wrong kind of input makes std::get throw, which Google Test reports as a failure of this
  // test.
  EXPECT_EQ(std::get<runtime::LifecycleInput>(*feed(e)).what, runtime::Lifecycle::Deactivate);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  EXPECT_EQ(std::get<runtime::LifecycleInput>(*feed(e)).what, runtime::Lifecycle::Activate);
  // Closing the window and SDL's own quit event must both end up as the same QuitInput.
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_TRUE(std::holds_alternative<runtime::QuitInput>(*feed(e)));
  SDL_Event quit{};
  quit.type = SDL_QUIT;  // what SDL makes of SIGINT and SIGTERM
  EXPECT_TRUE(std::holds_alternative<runtime::QuitInput>(*feed(quit)));
}

}  // namespace
}  // namespace umbrakor::platform
