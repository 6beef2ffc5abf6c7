// The notepad panel and its button on a small copy of the assets with three note pictures, one
// of them a clip of three parts; paged and toggled by taps through the real hit test.

#include <gtest/gtest.h>

#include <fstream>

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interaction/IStateController.h"
#include "game/model/Containers.h"
#include "game/utils/DeviceDetectUtils.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/Notepad.h"
#include "game/view/vorgath/NotepadButton.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::game::testing {
namespace {

// The three parts are 100 wide and stand side by side from -150 to 150, exactly over the 300 wide
// "all". The letter after "part_" is the one a saved note order names.
constexpr const char* kPartsMovie = R"(<movie>
  <symbol name="s01_list" frames="1">
    <place name="all" shape="box" size="300 200" x="-150" y="-100" fill="#d8c8a0"/>
    <place name="part_a" shape="box" size="100 200" x="-150" y="-100" fill="#a08050"/>
    <place name="part_b" shape="box" size="100 200" x="-50" y="-100" fill="#806040"/>
    <place name="part_c" shape="box" size="100 200" x="50" y="-100" fill="#604030"/>
  </symbol>
</movie>)";

// Gives the panel its own copy of the assets and configuration, so a note can be swapped for a
// clip without touching the source folder. The two overrides below point the base fixture at that
// copy.
class NotepadTest : public UiFixture {
 protected:
  void SetUp() override {
    const auto source = sourceDir() / "assets";
    // Process id and test name together give each test its own folder, even when several run at
    // once.
    copyRoot = std::filesystem::temp_directory_path() /
               ("umbrakor-notepad-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const auto copy = copyRoot / "assets";
    std::filesystem::create_directories(copy / "notes");
    for (const char* folder : {"art/ui", "art/cast", "fonts", "library"}) {
      // A recursive copy makes the last folder but not its parents, so "art/ui" needs its path
      // made first.
      std::filesystem::create_directories(copy / folder);
      std::filesystem::copy(source / folder, copy / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::copy(source / "notes/fnc8x35w7e", copy / "notes/fnc8x35w7e");
    // Two interface pictures serve as the notes; the tests look at paging and fading, not at what
    // is drawn.
    std::filesystem::copy(source / "art/ui/item_eye.webp", copy / "notes/s01_zapiski.webp");
    std::filesystem::copy(source / "art/ui/item_hand.webp", copy / "notes/s02_napis.webp");
    std::ofstream(copy / "notes/s01_list.movie") << kPartsMovie;
    // The packaged configuration, with one note drawn as a clip.
    std::filesystem::create_directories(copyRoot / "config");
    std::ifstream in(source / "config/config.xml");
    std::string config{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string from = R"(url="s01_list.webp")";
    // If the configuration has no such entry, find gives npos and replace throws, so the set-up
    // stops here and no test runs on an unchanged file.
    config.replace(config.find(from), from.size(), R"(url="s01_list.movie")");
    std::ofstream(copyRoot / "config/config.xml") << config;
    std::filesystem::copy(source / "config/screens.xml", copyRoot / "config/screens.xml");
    // Comes after the copying, because the base set-up works on the folders that the overrides
    // name.
    UiFixture::SetUp();
    GameDispatcher::getInstance().addEventListener(GameEvent::NOTE_SHOW_PANEL, {},
                                                   [this](runtime::Event&) { ++shown; });
    GameDispatcher::getInstance().addEventListener(GameEvent::NOTE_HIDE_PANEL, {},
                                                   [this](runtime::Event&) { ++hidden; });
  }
  // The panel is let go while the base fixture still stands. The folder goes last, and the error
  // code keeps a failed removal from throwing.
  void TearDown() override {
    panel.reset();
    UiFixture::TearDown();
    std::error_code error;
    std::filesystem::remove_all(copyRoot, error);
  }
  [[nodiscard]] std::filesystem::path assets() const override { return copyRoot / "assets"; }
  std::filesystem::path configFolder() override { return copyRoot / "config"; }

  // An empty order and a zero maximum are left out of the record, so a plain note is saved by its
  // name alone.
  void save(const std::string& name, const std::string& order = "", int max = 0) {
    Record params{{"noteName", name}};
    if (!order.empty()) params["noteOrder"] = order;
    if (max != 0) params["noteOrderMax"] = static_cast<double>(max);
    model->states()->saveNote(params);
  }
  // Half a second is enough for the panel to slide in and show its note; the assertion stops the
  // helper if it is not there by then.
  void openPanel() {
    panel = std::make_shared<Notepad>();
    navigation->addChild(panel);
    panel->show();
    run(0.5);
    ASSERT_EQ(panel->state(), Notepad::STATE_NOTE);
  }
  void tapArrow(const std::shared_ptr<OverOutButton>& arrow) {
    // With no target the bounds are in stage coordinates, which is what tap() takes.
    const auto box = arrow->getBounds(nullptr);
    tap({box.x + box.width / 2, box.y + box.height / 2});
  }

  std::filesystem::path copyRoot;
  std::shared_ptr<Notepad> panel;
  int shown = 0;
  int hidden = 0;
};

TEST_F(NotepadTest, OpensOnTheNewestNoteAndPagesBackToTheFirst) {
  save("s01_zapiski");
  save("s01_list", "all");
  save("s02_napis");
  EXPECT_FALSE(model->states()->getConditionValue("notepad"));
  panel = std::make_shared<Notepad>();
  navigation->addChild(panel);
  panel->show();
  // The view is 768 high, so the panel begins exactly one height above its resting place at 0.
  EXPECT_FLOAT_EQ(panel->y(), -768) << "it starts above the view";
  // The panel is still on its way at this point, and hiding the screen now would leave a gap below
  // it.
  run(0.1);
  EXPECT_TRUE(model->containers()->screen->visible()) << "hidden only once the panel is in";
  run(0.4);
  EXPECT_EQ(panel->state(), Notepad::STATE_NOTE);
  EXPECT_FLOAT_EQ(panel->y(), 0);
  EXPECT_FALSE(model->containers()->screen->visible());
  EXPECT_EQ(model->states()->getConditionValue("notepad"), "true");
  // Notes are paged in the order they were saved: of three, the newest has index 2, and there is
  // nothing to its right.
  EXPECT_EQ(panel->noteIndex(), 2);
  EXPECT_FALSE(panel->arrowRight()->enabled());
  EXPECT_FLOAT_EQ(panel->arrowRight()->alpha(), 0.3F);
  shot("notepad_newest");

  tapArrow(panel->arrowLeft());
  tapArrow(panel->arrowLeft());  // while the note fades and loads: ignored
  run(0.7);
  // Two taps were made but the index went from 2 to 1, not to 0, so the second one was dropped.
  EXPECT_EQ(panel->noteIndex(), 1);
  tapArrow(panel->arrowLeft());
  run(0.7);
  EXPECT_EQ(panel->noteIndex(), 0);
  EXPECT_FALSE(panel->arrowLeft()->enabled());
  EXPECT_FLOAT_EQ(panel->arrowLeft()->alpha(), 0.3F);
  EXPECT_TRUE(panel->arrowRight()->enabled());
  EXPECT_FLOAT_EQ(panel->arrowRight()->alpha(), 1);
  ASSERT_TRUE(panel->notePicture());
  EXPECT_FLOAT_EQ(panel->notePicture()->alpha(), 1);

  panel->hide();
  EXPECT_TRUE(model->containers()->screen->visible()) << "shown as soon as closing starts";
  run(0.3);
  EXPECT_EQ(panel->parent(), nullptr);
  // Once off the stage the panel is back in its null state and has let go of the picture.
  EXPECT_EQ(panel->state(), Notepad::STATE_NULL);
  EXPECT_FALSE(panel->notePicture());
}

TEST_F(NotepadTest, WithOneNoteBothArrowsAreDisabled) {
  save("s02_napis");
  openPanel();
  // The only note is both first and last, so neither side has a page.
  EXPECT_FALSE(panel->arrowLeft()->enabled());
  EXPECT_FALSE(panel->arrowRight()->enabled());
  EXPECT_FLOAT_EQ(panel->arrowLeft()->alpha(), 0.3F);
  EXPECT_FLOAT_EQ(panel->arrowRight()->alpha(), 0.3F);
  panel->hide();
  // Closing is still running after 0.1 seconds, so show() meets a panel that is partly out and has
  // to bring it back to 0.
  run(0.1);
  panel->show();  // turned back on its way out
  run(0.3);
  EXPECT_EQ(panel->state(), Notepad::STATE_NOTE);
  EXPECT_FLOAT_EQ(panel->y(), 0);
}

TEST_F(NotepadTest, ANoteOfPartsShowsTheLettersItHolds) {
  struct Case {
    std::string order;
    bool all, a, b, c;
  };
  // "ac" shows parts a and c and leaves b hidden; "all" shows the complete picture and none of the
  // parts.
  for (const auto& c :
       {Case{"ac", false, true, false, true}, Case{"all", true, false, false, false}}) {
    SCOPED_TRACE(c.order);
    // Clears the notes of the round before, so that "all" is not saved on top of "ac".
    model->states()->reset(false);
    save("s01_list", c.order, 3);
    openPanel();
    auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(panel->notePicture());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->child("all")->visible(), c.all);
    EXPECT_EQ(clip->child("part_a")->visible(), c.a);
    EXPECT_EQ(clip->child("part_b")->visible(), c.b);
    EXPECT_EQ(clip->child("part_c")->visible(), c.c);
    panel->hide();
    // Lets the panel leave the stage before the next round replaces it.
    run(0.3);
  }
}

TEST_F(NotepadTest, TheButtonOpensOnceForTwoQuickTaps) {
  // The flag is global, so it is put back at the end of the test.
  DeviceDetectUtils::isDesktop = true;  // where a pointer's "over" plays the hover run
  auto button = InterfaceLibrary::make<NotepadButton>(NotepadButton::SYMBOL);
  ASSERT_TRUE(button);
  button->startPosition(60, 763);
  navigation->addChild(button);
  frame();
  // The button is placed by its lower left corner, and the tap lands 68 right of it and 68 above,
  // at (128, 695).
  const Point at{60 + 68, 763 - 68};
  tap(at);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(button->up());
  EXPECT_FALSE(button->enabled()) << "refused until its animation ends";
  // The animation is still running, so this tap must neither show the panel again nor hide it.
  tap(at);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);
  run(0.7);
  EXPECT_TRUE(button->enabled());
  EXPECT_EQ(button->currentFrameLabel(), "stop");
  // The button now stands in its "stop" frame, and the same tap asks for the panel to be hidden.
  tap(at);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(button->up());
  run(0.7);
  EXPECT_EQ(button->currentFrame(), 1);
  button->saveNote();
  // Saving a note sets the inner clip playing, while the button itself rests on frame 1.
  EXPECT_TRUE(button->childAs<runtime::MovieClip>("notatnik")->isPlaying());
  DeviceDetectUtils::isDesktop = false;
}

}  // namespace
}  // namespace umbrakor::game::testing
