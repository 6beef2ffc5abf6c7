// The dialogs controller on a headless display: loading with its fallback, lookups, the comment
// bar's timing and the dialog panel driven by presses through the real hit test.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/control/DialogController.h"
#include "game/model/Containers.h"
#include "game/model/LanguageModel.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/ImageCache.h"
#include "runtime/loading/MovieLoader.h"
#include "runtime/storage/Zlib.h"

namespace umbrakor::game::testing {
namespace {

// The raw string keeps the backslash and n in "Got a\nhand." as two characters, and the sentence
// is padded with spaces; the bar is later expected to show a real line break and no padding. Names
// repeat on purpose: "bed" twice for lookups by index, "brakuje" twice for the varying pick,
// "knight" three times for a dialog of three texts. One screen has a number for its id and the
// other a word, so both ways of naming a screen are covered.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<texts>
  <stock>
    <element id="4"><name>Hand</name><sentence>  Got a\nhand.  </sentence></element>
    <element id="5"><name>Rack</name></element>
  </stock>
  <comments>
    <comment name="brakuje">first</comment>
    <comment name="brakuje">second</comment>
    <comment name="niePasuje">No.</comment>
  </comments>
  <dialogs>
    <screen id="1">
      <comment name="bed">0123456789</comment>
      <comment name="bed">Another bed</comment>
      <comment name="wall">A wall.</comment>
      <comment id="7">By number.</comment>
      <cutscene name="cs">Dark.</cutscene>
      <dialog name="knight">One.</dialog>
      <dialog name="knight">Two.</dialog>
      <dialog name="knight">Three.</dialog>
    </screen>
    <screen id="intro"><cutscene name="start">Once.</cutscene></screen>
  </dialogs>
  <extra><list name="rate"><comment name="title">Rate?</comment><comment name="no">No</comment></list></extra>
</texts>)";

class DialogControllerTest : public UiFixture {
 protected:
  // The poll ties loading to the stage: a load moves on only while a test steps frames with run(),
  // so each test must run some time before it expects a document. Screen index 1 is what lookups
  // that name no screen fall back on, which is why they find the texts of screen "1".
  void SetUp() override {
    UiFixture::SetUp();
    docs = root / "docs";
    std::filesystem::create_directories(docs / "config/dialogs");
    movies = std::make_unique<runtime::MovieLoader>(runtime::AssetPaths(docs));
    images = std::make_unique<runtime::ImageCache>(runtime::AssetPaths(docs));
    docLoads = std::make_unique<runtime::LoadQueue>(*movies, *images);
    stage().addPoll({}, [this] { docLoads->poll(); });
    model->config()->screenCount = 5;
    model->config()->setScreenIndex(1);
    controller =
        std::make_shared<DialogController>(model->containers()->dialogs, model, docLoads.get());
  }
  // The controller was given a bare pointer to the queue, so it goes first, then the queue, and
  // the base fixture with its stage last.
  void TearDown() override {
    controller.reset();
    docLoads.reset();
    UiFixture::TearDown();
  }
  // Binary mode keeps compressed bytes from being altered by newline translation. The stream is a
  // temporary, so the file is flushed and closed before the function returns and a load may start
  // at once.
  void write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(docs / "config/dialogs" / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),  // NOLINT: bytes as chars
               static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }
  // Stores only the packed form and runs a few frames, since the document arrives through the poll
  // and not within loadDialogsXML().
  void loadDocument() {
    write("en.xlg", runtime::Zlib::compress(std::string(kDocument)));
    controller->loadDialogsXML("en");
    run(0.05);
    ASSERT_TRUE(controller->hasDocument());
  }
  // Gives an empty string when no bar is up, so a test can compare the text without checking the
  // pointer first.
  [[nodiscard]] std::string barText() const {
    const auto& bar = controller->commentPanel();
    return bar ? bar->text() : "";
  }

  std::filesystem::path docs;
  std::unique_ptr<runtime::MovieLoader> movies;
  std::unique_ptr<runtime::ImageCache> images;
  std::unique_ptr<runtime::LoadQueue> docLoads;
  std::shared_ptr<DialogController> controller;
};

// Each row gives the bytes of the two possible files, with nullopt for a file that is absent. The
// packed file may fail in two ways, while inflating or while parsing, and both must lead to the
// plain one.
TEST_F(DialogControllerTest, LoadsTheCompressedFormOrFallsBackToThePlainOne) {
  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> xlg, xml;
    bool loaded;
  };
  const auto packed = runtime::Zlib::compress(std::string(kDocument));
  auto damaged = packed;
  damaged.resize(damaged.size() / 2);  // inflates to nothing useful
  // This one inflates without trouble, but its tags are never closed, so the failure comes only at
  // the parsing step.
  auto broken = runtime::Zlib::compress(std::string("<texts><stock>"));
  const Case cases[] = {
      {"packed only", packed, std::nullopt, true},
      {"plain only", std::nullopt, text(kDocument), true},
      {"packed but cut short", damaged, text(kDocument), true},
      {"packed but not XML", broken, text(kDocument), true},
      {"neither", std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Files of the previous row would otherwise satisfy this one; removing a file that is not
    // there is no error.
    std::filesystem::remove(docs / "config/dialogs/en.xlg");
    std::filesystem::remove(docs / "config/dialogs/en.xml");
    if (c.xlg) write("en.xlg", *c.xlg);
    if (c.xml) write("en.xml", *c.xml);
    errors.clear();
    // A controller remembers the locale it was asked for, so reusing one would turn the later rows
    // into requests that do nothing.
    auto fresh =
        std::make_shared<DialogController>(model->containers()->dialogs, model, docLoads.get());
    int calls = 0;
    fresh->loadDialogsXML("en", [&] { ++calls; });
    EXPECT_FALSE(fresh->hasDocument()) << "a load never completes in the call that starts it";
    run(0.1);
    EXPECT_EQ(fresh->hasDocument(), c.loaded);
    // The callback reports success only: in the "neither" row it stays at 0, and the failure shows
    // as a single reported error instead.
    EXPECT_EQ(calls, c.loaded ? 1 : 0);
    EXPECT_EQ(fresh->getStockName(4), c.loaded ? "Hand" : "");
    if (!c.loaded) {
      ASSERT_EQ(errors.size(), 1U);
      EXPECT_NE(errors[0].find("Brak pliku z językiem: en"), std::string::npos);
      // A failed load still counts as the locale asked for, so repeating it neither tries the
      // files again nor reports a second error.
      fresh->loadDialogsXML("en", [&] { ++calls; });  // the same locale: nothing more
      run(0.1);
      EXPECT_EQ(calls, 0);
      EXPECT_EQ(errors.size(), 1U);
    }
  }
}

// Asking for the locale already loaded is dropped along with its callback. An empty name forces a
// reload, with a gap in which there is no document and lookups have nothing to read.
TEST_F(DialogControllerTest, ReloadsOnlyForAnotherOrTheCurrentLanguage) {
  loadDocument();
  int calls = 0;
  controller->loadDialogsXML("en", [&] { ++calls; });
  run(0.05);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(controller->hasDocument());
  controller->loadDialogsXML("", [&] { ++calls; });  // "" is the current locale, loaded again
  EXPECT_FALSE(controller->hasDocument()) << "the old document is released at once";
  run(0.05);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(controller->hasDocument());
}

TEST_F(DialogControllerTest, OfTwoOverlappingLoadsTheLaterWins) {
  write("en.xlg", runtime::Zlib::compress(std::string(kDocument)));
  std::string de = kDocument;
  // The 10 characters replaced are the 6 of the tag and the 4 of "Hand". Only the first match
  // changes, which is stock element 4, the one read at the end.
  de.replace(de.find("<name>Hand"), 10, "<name>Pfote");
  write("de.xml", text(de));
  std::vector<std::string> done;
  controller->loadDialogsXML("en", [&] { done.emplace_back("en"); });
  // German exists only in the plain form, so this load has to go through the fallback and must
  // still win. The overtaken load loses both its document and its callback.
  controller->loadDialogsXML("de", [&] { done.emplace_back("de"); });
  run(0.1);
  EXPECT_EQ(done, std::vector<std::string>{"de"});
  EXPECT_EQ(controller->getStockName(4), "Pfote");
}

// The arguments after the name are the flag for the shared comments, the screen and the index. A
// screen of -1 means the current one, and the index counts from 0, so of the two "bed" comments
// index 1 is the second and index 2 gives an empty text.
TEST_F(DialogControllerTest, LooksTextsUpByNameIdScreenAndIndex) {
  EXPECT_EQ(controller->getComment("bed"), "") << "no document: empty texts";
  EXPECT_TRUE(controller->getExtraTextsXMLList("rate").empty());
  loadDocument();
  EXPECT_EQ(controller->getComment("bed"), "0123456789");
  EXPECT_EQ(controller->getComment("bed", false, -1.0, 1), "Another bed");
  EXPECT_EQ(controller->getComment("bed", false, -1.0, 2), "");
  // A number instead of a name searches by the id attribute, here the comment with id 7.
  EXPECT_EQ(controller->getComment(7.0), "By number.");
  EXPECT_EQ(controller->getComment("bed", false, 2.0), "") << "screen 2 has no such comment";
  EXPECT_EQ(controller->getCommentXMLList("bed").size(), 2U);
  EXPECT_EQ(controller->getDialogXMLList("knight").size(), 3U);
  EXPECT_EQ(controller->getCutsceneText("start", std::string("intro")), "Once.");
  EXPECT_EQ(controller->getCutsceneText("missing"), "");
  EXPECT_EQ(controller->getStockName(5), "Rack");
  EXPECT_EQ(controller->getStockName(9), "");
  const auto rate = controller->getExtraTextsXMLList("rate");
  ASSERT_EQ(rate.size(), 2U);
  EXPECT_STREQ(rate[1].attribute("name").value(), "no");
  std::set<std::string> picked;
  // The set folds repeats, so it ends with exactly the texts that ever came up. If both are
  // equally likely, 40 draws miss one of them with a chance of 2 in 2^40, so the random pick does
  // not make the test unsteady.
  for (int i = 0; i < 40; ++i) picked.insert(controller->getComment("brakuje", true));
  EXPECT_EQ(picked, (std::set<std::string>{"first", "second"}));
}

// The time on show starts after the slide-in: 0.5 s in, 1.0 s still, 0.5 s out. The checks fall at
// 0.5 s, at 1.45 s just before the bar leaves, and at 2.05 s when it is gone.
TEST_F(DialogControllerTest, ACommentSlidesInStaysForItsLengthAndSlidesOut) {
  loadDocument();
  int finished = 0;
  controller->showComment("bed", false, [&] { ++finished; });
  ASSERT_TRUE(controller->commentPanel());
  // A pointer of the test's own, needed to ask for the parent after the controller has let go of
  // the bar.
  const auto bar = controller->commentPanel();
  EXPECT_EQ(controller->commentTime(), 1000) << "500 ms + 50 ms for each of 10 characters";
  EXPECT_LT(bar->y(), 0) << "starts above the top edge";
  run(0.5);
  EXPECT_FLOAT_EQ(bar->y(), 0);
  run(0.95);
  EXPECT_FLOAT_EQ(bar->y(), 0) << "still shown just before its time is up";
  run(0.1 + 0.5);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(controller->commentPanel());
  EXPECT_EQ(bar->parent(), nullptr);
  EXPECT_FALSE(controller->isCommentInProgress());
}

TEST_F(DialogControllerTest, ACommentInPlaceOfAnotherKeepsOrExtendsTheBar) {
  loadDocument();
  std::vector<std::string> finished;
  controller->showComment("bed", false, [&] { finished.emplace_back("bed"); });
  // Past the 0.5 s slide, so the next requests meet a bar that is fully in place.
  run(0.6);
  const auto bar = controller->commentPanel();
  controller->showComment("bed", false, [&] { finished.emplace_back("again"); });
  EXPECT_EQ(controller->commentPanel(), bar);
  EXPECT_EQ(controller->commentTime(), 1000) << "the same words keep their timer";
  controller->showComment("wall", false, [&] { finished.emplace_back("wall"); });
  EXPECT_EQ(controller->commentPanel(), bar) << "the text changes in place";
  EXPECT_EQ(bar->text(), "A wall.");
  // A changed text gets 1500 ms on top of the usual 500 + 7 * 50, 2350 ms in all, counted from
  // this request because the bar need not slide in again. Hence nothing has finished at 2.3 s, and
  // 0.6 s later the slide-out is over too.
  EXPECT_EQ(controller->commentTime(), 500 + 7 * 50 + 1500);
  run(2.3);
  EXPECT_TRUE(finished.empty());
  run(0.1 + 0.5);
  EXPECT_EQ(finished, std::vector<std::string>{"wall"}) << "only the last callback runs";
}

TEST_F(DialogControllerTest, AnEmptyCommentLeavesTheShownOneAndItsCallback) {
  loadDocument();
  std::vector<std::string> finished;
  controller->showStockComment(4, [&] { finished.emplace_back("found"); });
  run(0.6);
  // With no text to show, the request calls back within the call itself and must not touch the
  // bar, its timer or the callback already waiting.
  controller->showComment("nothing such", false, [&] { finished.emplace_back("empty"); });
  EXPECT_EQ(finished, std::vector<std::string>{"empty"});
  EXPECT_EQ(barText(), "Got a\nhand.");
  run(3);
  // The finding's callback (which may leave a zoom) still comes.
  EXPECT_EQ(finished, (std::vector<std::string>{"empty", "found"}));
}

TEST_F(DialogControllerTest, CommentsColourByKindAndEmptyOnesEndAtOnce) {
  loadDocument();
  controller->showComment("niePasuje", true);
  ASSERT_TRUE(controller->commentPanel());
  auto field = controller->commentPanel()->textClip()->field();
  EXPECT_EQ(field->format().color, 0xFFFF66U);
  // Taking the bar down between requests makes the next one build its own, so its colour cannot be
  // left over from the previous comment.
  controller->disposeComment();
  controller->showComment("brakuje", true);
  field = controller->commentPanel()->textClip()->field();
  EXPECT_EQ(field->format().color, 0xF8F8F8U);
  controller->disposeComment();
  int finished = 0;
  controller->showComment("nothing such", false, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(controller->commentPanel());
  // Blocking differs from an empty text: the empty one above called back at once, while a blocked
  // one is dropped whole, so the count stays at 1.
  controller->setCommentsBlocked(true);
  controller->showComment("bed", false, [&] { ++finished; });
  EXPECT_FALSE(controller->commentPanel());
  EXPECT_EQ(finished, 1) << "a blocked request never calls back";
  controller->showStockComment(4);
  ASSERT_TRUE(controller->commentPanel()) << "finding sentences are not blocked";
  EXPECT_EQ(barText(), "Got a\nhand.");
}

// A slide-out left running would take the bar away under the new comment. The bar must turn round,
// take 0.5 s to return and then give "bed" its whole 1000 ms, so it is still up at 1.4 s and gone
// by 2.1 s.
TEST_F(DialogControllerTest, ACommentAskedForWhileTheBarSlidesOutIsShownInFull) {
  loadDocument();
  int finished = 0;
  controller->showComment("wall");
  // 0.5 s of slide-in, 0.85 s for the 7 characters of "A wall." (500 + 350 ms), then 0.2 s of the
  // 0.5 s slide-out.
  run(0.5 + 0.85 + 0.2);  // well into the slide-out
  const auto bar = controller->commentPanel();
  ASSERT_TRUE(bar);
  ASSERT_LT(bar->y(), 0);
  controller->showComment("bed", false, [&] { ++finished; });
  run(0.5);
  EXPECT_FLOAT_EQ(bar->y(), 0) << "back in view";
  run(0.9);
  EXPECT_EQ(finished, 0);
  EXPECT_FLOAT_EQ(bar->y(), 0);
  run(0.2 + 0.5);
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogControllerTest, ADialogIsReadToItsEndOnePressAtATime) {
  loadDocument();
  std::vector<int> steps;
  int finished = 0;
  // Starts as true so that the check below passes only if the callback ran and read false.
  bool wasCompletedInCallback = true;
  controller->showDialog(
      std::string("knight"),
      [&] {
        ++finished;
        wasCompletedInCallback = controller->wasCurrentDialogCompleted();
      },
      [&](int index) {
        // The index is already updated when the step callback runs, and it counts from 1. The
        // first text is reported as well, so three texts give 1, 2, 3.
        EXPECT_EQ(controller->dialogTextIndex(), index);
        steps.push_back(index);
      });
  const auto panel = controller->dialogPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->text(), "One.");
  EXPECT_TRUE(screens->blocked);
  // While the dialog is up the screens are blocked and the navigation is made fully transparent;
  // the closing restores both, which leaves 0 and then 1 in the log.
  EXPECT_EQ(navigation->transparency, std::vector<double>{0});
  tap({500, 300});  // during the slide: swallowed
  EXPECT_EQ(panel->text(), "One.");
  run(0.8);
  EXPECT_FLOAT_EQ(panel->y(), 768);
  tap({500, 300});
  run(0.6);
  EXPECT_EQ(panel->text(), "Two.");
  tap({100, 100});
  run(0.6);
  EXPECT_EQ(panel->text(), "Three.");
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(controller->wasDialogCompleted("1", "knight"));
  // On the last text a press starts the closing instead of a change of text. The dialog counts as
  // in progress until the slide ends, and only then come the callback and the record of
  // completion.
  tap({500, 700});
  EXPECT_TRUE(controller->isDialogInProgress()) << "sliding out";
  run(0.8);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(wasCompletedInCallback) << "recorded only after the callback";
  EXPECT_FALSE(controller->isDialogInProgress());
  EXPECT_FALSE(screens->blocked);
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(navigation->transparency, (std::vector<double>{0, 1}));
  EXPECT_TRUE(controller->wasDialogCompleted("1", "knight"));
  controller->resetCompletedDialogs();
  EXPECT_FALSE(controller->wasDialogCompleted("1", "knight"));
}

TEST_F(DialogControllerTest, EndingADialogTwiceCallsBackOnce) {
  loadDocument();
  int finished = 0;
  controller->showDialog(std::string("knight"), [&] { ++finished; });
  run(0.8);
  controller->hideDialog();
  controller->hideDialog();  // the key pressed twice
  run(0.8);
  // By now the dialog has closed, so this third call finds nothing to end and must not call back
  // either.
  controller->hideDialog();
  run(0.8);
  EXPECT_EQ(finished, 1);
}

// A press under the popup is dropped, not kept for later: after the popup closes, one press leads
// to "Two.", not to "Three.".
TEST_F(DialogControllerTest, PressesWaitWhileThePopupIsOpen) {
  loadDocument();
  controller->showDialog(std::string("knight"));
  run(0.8);
  model->setIsPopupOnStage(true);
  tap({500, 300});
  run(0.6);
  EXPECT_EQ(controller->dialogPanel()->text(), "One.");
  model->setIsPopupOnStage(false);
  tap({500, 300});
  run(0.6);
  EXPECT_EQ(controller->dialogPanel()->text(), "Two.");
}

TEST_F(DialogControllerTest, ARemovedDialogIsNotCompletedAndOneWithoutAutoHideStays) {
  loadDocument();
  int finished = 0;
  controller->showDialog(std::string("knight"), [&] { ++finished; });
  run(0.8);
  // Removal is immediate: no slide, no callback and no record of completion, unlike hideDialog().
  controller->removeDialog();
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(controller->isDialogInProgress());
  EXPECT_FALSE(controller->wasDialogCompleted("1", "knight"));

  // The last argument turns off auto-hide. Hiding then still runs the callback, but the panel
  // stays and the screens stay blocked until removeDialog() is called, so whoever passes false
  // must also remove the dialog.
  controller->showDialog(
      std::string("knight"), [&] { ++finished; }, nullptr, "", -1.0, false);
  run(0.8);
  controller->hideDialog();
  run(0.5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(controller->isDialogInProgress());
  EXPECT_TRUE(screens->blocked);
  controller->removeDialog();
  EXPECT_FALSE(controller->isDialogInProgress());
  EXPECT_FALSE(screens->blocked);
}

// An unknown name still opens the panel, with three spaces as its only text. The caller therefore
// gets its callback in the usual way, after one press and the slide-out, and is not left waiting.
TEST_F(DialogControllerTest, AMissingDialogShowsABlankAndEndsAtTheNextPress) {
  loadDocument();
  int finished = 0;
  controller->showDialog(std::string("nobody"), [&] { ++finished; });
  EXPECT_EQ(controller->dialogPanel()->text(), "   ");
  run(0.8);
  tap({500, 300});
  run(0.8);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace umbrakor::game::testing
