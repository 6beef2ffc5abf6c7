/*
 * Opens ESCPopup in its different kinds and checks how taps and slider moves come out as
 * callbacks, group volumes and stored settings. The fixture replaces the slider set-up with a
 * function that keeps the start position and hooks under the slider's name, so tests call the
 * hooks directly instead of dragging. open() builds the popup from its movie and makes the exit,
 * back and close callbacks write their names into one list, which also shows their order. Volumes
 * go to a recording sound controller, settings to the model's states.
 */
#include "game/view/PausePopup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/interaction/ClipBox.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/ISoundController.h"
#include "game/model/LanguageModel.h"
#include "game/view/InteractionClasses.h"
#include "game/view/PopupClasses.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

// Keeps the last volume set for a group and the names of the sounds played, in order. A group that
// was never set reads as full volume, 1.
class VolumeSounds : public ISoundController {
 public:
  void registerLoadedSound(const std::string&, const SoundPtr&) override {}
  void init(const pugi::xml_node&) override {}
  std::shared_ptr<ISoundTrack> playSound(const std::string& name, const std::string&) override {
    played.push_back(name);
    return nullptr;
  }
  bool stopSound(const std::string&, const std::string&) override { return false; }
  void stopGroup(const std::vector<std::string>&) override {}
  std::shared_ptr<ISoundTrack> loadSound(const std::string&, bool, const std::string&) override {
    return nullptr;
  }
  void setGroupVolume(double volume, const std::vector<std::string>& groups) override {
    for (const auto& g : groups) volumes[g] = volume;
  }
  [[nodiscard]] double getGroupVolume(const std::string& group) const override {
    const auto found = volumes.find(group);
    return found == volumes.end() ? 1 : found->second;
  }
  [[nodiscard]] std::string toString() const override { return ""; }
  std::map<std::string, double> volumes;
  std::vector<std::string> played;
};

class PausePopupTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    InteractionClasses::registerAll();
    PopupClasses::registerAll();
    sounds = std::make_shared<VolumeSounds>();
    model->setSoundController(sounds);
    // A static hook that captures this fixture, so it is installed before a popup opens and
    // cleared first in TearDown.
    ESCPopup::setupSlider = [this](const DisplayObjectPtr& slider, double position,
                                   ESCPopup::SliderHooks hooks) {
      // Stored by name, so opening another popup with the same slider replaces the earlier hooks.
      sliders[slider->name()] = {position, std::move(hooks)};
    };
  }
  void TearDown() override {
    ESCPopup::setupSlider = nullptr;
    if (popup) stage().removeChild(*popup);
    popup.reset();
    UiFixture::TearDown();
  }
  void open(const std::string& kind) {
    auto movie = session->movies().load(PopupClasses::MOVIE);
    // The cast gives null if the movie's symbol was not made as an ESCPopup, which the assertion
    // below catches.
    popup = std::dynamic_pointer_cast<ESCPopup>(
        runtime::ClassRegistry::instantiate(movie, "ESCPopupClip"));
    ASSERT_TRUE(popup);
    // The middle of a 1024 by 768 stage; at() adds the same two numbers, so they must change
    // together.
    popup->setX(512);
    popup->setY(384);
    popup->onExit = [this] { calls.emplace_back("exit"); };
    popup->onBack = [this] { calls.emplace_back("back"); };
    popup->onClose = [this] { calls.emplace_back("close"); };
    // The kind is set before the popup joins the stage, and one frame runs before a test looks for
    // its children.
    popup->setType(kind);
    stage().addChild(popup);
    frame();
  }
  // Turns a child's place in the popup into a stage point for tap(). It adds only the popup's
  // offset, so it holds for direct children of an unscaled popup.
  Point at(const char* name) {
    auto c = popup->child(name);
    return {512 + c->x(), 384 + c->y()};
  }

  struct Bound {
    double position = 0;
    ESCPopup::SliderHooks hooks;
  };
  std::shared_ptr<VolumeSounds> sounds;
  std::shared_ptr<ESCPopup> popup;
  std::map<std::string, Bound> sliders;
  std::vector<std::string> calls;
};

TEST_F(PausePopupTest, TheEscFrameShowsTheVolumesAndWiresItsButtons) {
  sounds->volumes = {{"music", 0.4}, {"default", 0.7}};
  LanguageModel::getInstance().setLocale("de");
  // An empty kind falls back to "esc".
  open("");
  EXPECT_EQ(popup->type(), "esc");
  EXPECT_EQ(popup->currentLabel(), "esc");
  EXPECT_EQ(popup->childAs<runtime::MovieClip>("texts")->currentLabel(), "de");
  EXPECT_DOUBLE_EQ(sliders["slider_music"].position, 0.4);
  // The sound slider takes its start from the "default" group, though it later sets four groups.
  EXPECT_DOUBLE_EQ(sliders["slider_sound"].position, 0.7);
  for (const char* name : {"back", "close", "exit"}) tap(at(name));
  EXPECT_EQ(calls, (std::vector<std::string>{"back", "close", "exit"}));
  // The language model is shared by the whole process, so the locale is put back for later tests.
  LanguageModel::getInstance().setLocale("en");
}

TEST_F(PausePopupTest, SlidersSetGroupsAndStoreTwoDigits) {
  open("esc");
  // References into a map stay valid when the next line adds or looks up another slider.
  auto& music = sliders["slider_music"].hooks;
  auto& sound = sliders["slider_sound"].hooks;
  music.onChange(0.5);
  EXPECT_DOUBLE_EQ(sounds->volumes["music"], 0.5);
  EXPECT_EQ(model->states()->getConfigParam("music"), "0.50");
  music.onChange(1);
  // Full volume is stored as "1.0", unlike the two decimals of 0.5 as "0.50".
  EXPECT_EQ(model->states()->getConfigParam("music"), "1.0");
  // A tick sounds when the step changes. The steps noted here fit twentieths rounded down: 6.2
  // gives 6, 5.8 gives 5, 6.8 gives 6 and 6.6 gives 6, so four changes make two ticks.
  sound.onChange(0.31);  // the first change never ticks
  sound.onChange(0.29);  // 6 steps to 5
  sound.onChange(0.34);  // 5 steps to 6
  sound.onChange(0.33);  // 6 to 6
  EXPECT_EQ(sounds->played,
            (std::vector<std::string>{"interface_sound_move", "interface_sound_move"}));
  for (const char* g : {"default", "1", "2", "3"}) EXPECT_DOUBLE_EQ(sounds->volumes[g], 0.33);
  EXPECT_DOUBLE_EQ(sounds->volumes["music"], 1) << "the sound slider leaves the music";
  EXPECT_EQ(model->states()->getConfigParam("sound"), "0.33");
  sounds->played.clear();
  sound.onDragStart();
  sound.onDragEnd();
  EXPECT_EQ(sounds->played,
            (std::vector<std::string>{"interface_sound_down", "interface_sound_up"}));
}

TEST_F(PausePopupTest, QuestionsAnswerOnlyOnceTheShellSetsTheirCallbacks) {
  for (const char* kind : {"reset", "close"}) {
    calls.clear();
    open(kind);
    tap(at("yes"));
    tap(at("no"));
    // The question buttons have no callback yet, so a tap on them must pass without effect. The
    // exit callback was already set by open().
    EXPECT_TRUE(calls.empty()) << kind;
    popup->onYes = [this] { calls.emplace_back("yes"); };
    popup->onNo = [this] { calls.emplace_back("no"); };
    tap(at("yes"));
    tap(at("no"));
    tap(at("exit"));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no", "exit"})) << kind;
    // Takes this popup off so that it does not lie under the next kind at the same place.
    stage().removeChild(*popup);
  }
}

TEST_F(PausePopupTest, ButtonsAndKnobsStayOutOfTheClipRegistry) {
  open("esc");
  // A std::function, so that the lambda can call itself through the reference it captures.
  std::function<void(runtime::DisplayObjectContainer&)> walk =
      [&walk](runtime::DisplayObjectContainer& c) {
        for (int i = 0; i < c.numChildren(); ++i) {
          auto child = c.getChildAt(i);
          if (auto* box = dynamic_cast<ClipBox*>(child.get())) {
            EXPECT_FALSE(box->needsMinimumConfig()) << child->name();
          }
          if (auto* inner = dynamic_cast<runtime::DisplayObjectContainer*>(child.get()))
            walk(*inner);
        }
      };
  walk(*popup);
  // Proves that the walk had at least one ClipBox to look at; without such a clip it would pass
  // having checked nothing.
  EXPECT_TRUE(popup->childAs<ClipBox>("exit")) << "the buttons are classed clips";
}

TEST_F(PausePopupTest, AHelpPageShowsItsPictureAndDisposeDropsEverything) {
  open("help_screen");
  // Gives the picture time to load before it is looked for.
  run(0.2);
  ASSERT_TRUE(popup->helpPicture());
  EXPECT_EQ(popup->helpPicture()->name(), "ex01_help_screen");
  const auto back = popup->child("back");
  EXPECT_TRUE(!back || back->parent() == nullptr) << "only the exit button is drawn on a help page";
  popup->dispose();
  EXPECT_FALSE(popup->helpPicture());
  // The exit button worked through a callback that dispose() has dropped, so the list stays empty.
  tap(at("exit"));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace umbrakor::game
