/*
 * Runs the state store against real files: a test starts the game model on the fixture's storage
 * folder, changes state through the store's calls, and checks the answers, the printed tree or the
 * save file. A small fixture finds the store and moves the game between screens, and a
 * file-operations double fails at one chosen step of a write. The model is a singleton that keeps
 * its state in memory, so a test that starts it several times destroys it in between; only then
 * does the next start read the file again.
 */
#include "game/interaction/StateController.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/control/AppleGameController.h"
#include "game/interaction/SaveFormat.h"
#include "game/params/GameParams.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/storage/Zlib.h"

namespace umbrakor::game {
namespace {

class SaveStore : public testing::GameFixture {
 protected:
  // Looked up on each call, so it also finds the right store after a test has destroyed the model
  // and started a new one.
  StateController& store() { return *GameModel::getInstance().statesController; }
  /// Starts the model with the screen list set, so every described screen can be entered.
  GameModel& start(runtime::FileOps* ops = nullptr) {
    auto& model = startModel({}, ops);
    model.setScreensList(std::vector<ScreenClassEntry>(201));
    return model;
  }
  // The zoom is given as its id, counted from 1, while the config takes an index from 0: enter(2,
  // 3) sets zoom index 2, and the start record then says zoomID 3. Without a zoom the zoom index
  // stays as setScreenIndex leaves it.
  void enter(int screen, int zoom = -1) {
    auto* config = GameModel::getInstance().config();
    config->setScreenIndex(screen);
    if (zoom > 0) config->setZoomScreenIndex(zoom - 1);
  }
};

TEST_F(SaveStore, FirstStartWritesTheEmptyStateAtOnce) {
  start();
  // The test has changed nothing yet, so start() alone must have put this file on disk.
  EXPECT_EQ(saveText(), std::string(SaveFormat::DECLARATION) + "\n<states copyright=\"" +
                            StateController::COPYRIGHT + "\"/>");
  const auto params = store().getStartScreenParams();
  EXPECT_EQ(params.screenID, 0);
  EXPECT_EQ(params.zoomID, -1);
  EXPECT_EQ(params.doorID, "");
  EXPECT_FALSE(params.wasIntro);
  EXPECT_FALSE(store().getConfigParam("locale"));
  store().setConfigParam("music", "0.50");
  // With one setting stored, a missing one no longer answers nullopt as it did above but gives a
  // value, so callers have to tell the two cases apart.
  EXPECT_EQ(store().getConfigParam("locale"), "");
}

// The expected text fixes the order of the sections too: they stand in the order in which the
// calls below first need them, with the start record last.
TEST_F(SaveStore, WritesEveryRecordInTheFileForm) {
  start();
  store().setConfigParam("locale", "pl");
  store().setConfigParam("music", "0.50");
  store().conditionMet("korona", "0");
  store().stockFound(3, "a");
  store().stockUsed(3, "a");
  enter(2, 3);
  ClipStateVO clip("s02z03_oko");
  clip.frame = std::string("open");
  // The current screen is zoom 3 of screen 2. A clip is filed under the parent, as zoom 3 inside
  // screen 2, whereas the screen state pushed next goes to a top-level screen element with id 3
  // and type zoom.
  store().pushClipState(&clip, *GameModel::getInstance().currentScreenVO());
  store().pushScreenState("puzzle", std::string("finished"));
  store().setAchievement("ACH_05_SPIDER_FOOD");
  store().saveNote({{"noteName", std::string("s02_napis")}});
  // These characters would need escaping in ordinary XML text; the expected file keeps them as
  // they are inside a CDATA section.
  store().saveError("a < b & \"c\"");
  const std::string expected = std::string(SaveFormat::DECLARATION) + R"(
<states copyright=")" + StateController::COPYRIGHT +
                               R"(">
  <config locale="pl" music="0.50"/>
  <conditions>
    <condition name="korona" value="0" moral="true"/>
  </conditions>
  <stock>
    <element id="3" state="0" order="" used="a"/>
  </stock>
  <screen id="2" name="oczy_czaszek" type="screen">
    <zoom id="3">
      <clip name="s02z03_oko" visible="true" disposed="false" used="false" frame="open" enabled="true"/>
    </zoom>
  </screen>
  <screen id="3" name="oczy_czaszek" type="zoom">
    <state name="puzzle" value="finished"/>
  </screen>
  <achievements>
    <ach name="ACH_05_SPIDER_FOOD"/>
  </achievements>
  <notes>
    <note name="s02_napis"/>
  </notes>
  <error><![CDATA[a < b & "c"]]></error>
  <start screenID="2" zoomID="3" doorID="" wasIntro="false"/>
</states>)";
  EXPECT_EQ(saveText(), expected);
}

TEST_F(SaveStore, AnIndependentReaderReadsTheFileAndItsOwnFileLoads) {
  // A non-zero status means the interpreter or one of the two modules is missing, which skips the
  // test rather than failing it.
  if (std::system("python3 -c 'import zlib, xml.etree.ElementTree' > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "python3 is not available";
  }
  start();
  store().setConfigParam("locale", "de");
  store().stockFound(4);
  // Sets the start record by hand, since the model is still in the menu. The reader should print
  // it as 2/3.
  store().setScreenID(2, 3);
  store().save(false);
  const auto script = testing::sourceDir() / "tests/game/interaction/save_reader.py";
  const auto other = root / "other.xlg";
  const std::string command = "python3 " + script.string() + " " + savePath().string() + " " +
                              other.string() + " > " + (root / "out.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto out = fileBytes(root / "out.txt");
  // In order: the root element's name, the locale, item 4 with a count of 1, and start screen 2
  // with zoom 3.
  EXPECT_EQ(std::string(out.begin(), out.end()), "states de 4:1 2/3\n");

  // The reader's own file, written with its defaults, becomes the save of a new start.
  GameModel::destroyForTests();
  // The old model is already destroyed, so the next start has to take its state from this file and
  // not from memory.
  std::filesystem::rename(other, savePath());
  start();
  EXPECT_TRUE(store().isConditionMet("written_by_reader", std::string("yes")));
  EXPECT_EQ(store().getConfigParam("locale"), "de");
  EXPECT_EQ(store().getStockState(4), 1);
}

// File operations that fail at one chosen step, and count what was written.
class FailingOps : public runtime::FileOps {
 public:
  // Each step makes one operation fail: creating the file, writing it (in two ways), syncing, the
  // final rename, or the rename that moves an unreadable save aside. None lets everything through
  // to the real operations.
  enum class Step { None, Open, ShortWrite, FullDisk, Sync, Rename, MoveAside };
  Step fail = Step::None;
  int renames = 0;

  int createExclusive(const std::filesystem::path& path) override {
    // Failures are reported as negated errno values, here and in the other overrides.
    return fail == Step::Open ? -EACCES : real().createExclusive(path);
  }
  std::ptrdiff_t write(int handle, std::span<const std::uint8_t> bytes) override {
    if (fail == Step::FullDisk) return -ENOSPC;
    // The first write takes half the bytes and later ones take none: of 100 bytes, 50 are written
    // and then 0. A writer that loops over the rest must treat 0 as a failure, or it would never
    // finish.
    if (fail == Step::ShortWrite) {
      if (shortDone_) return 0;
      shortDone_ = true;
      return real().write(handle, bytes.subspan(0, bytes.size() / 2));
    }
    return real().write(handle, bytes);
  }
  int sync(int handle) override { return fail == Step::Sync ? -EIO : real().sync(handle); }
  int close(int handle) override { return real().close(handle); }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (fail == Step::Rename) return -EIO;
    // Counted after the failing step has been ruled out but before the real result is known. Each
    // save puts its finished file in place with one rename, so the tests use this as the number of
    // writes.
    ++renames;
    return real().rename(from, to);
  }
  // Separate from rename so that moving an old save aside can fail while ordinary saves would
  // still go through.
  int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return fail == Step::MoveAside ? -EPERM : real().renameNoReplace(from, to);
  }
  int syncFolder(const std::filesystem::path& folder) override { return real().syncFolder(folder); }
  int remove(const std::filesystem::path& path) override { return real().remove(path); }
  // Needed before the same object simulates another short write; otherwise the first write would
  // already return 0 instead of half.
  void resetShortWrite() { shortDone_ = false; }

 private:
  static runtime::PosixFileOps& real() { return runtime::PosixFileOps::instance(); }
  bool shortDone_ = false;
};

TEST_F(SaveStore, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
  const FailingOps::Step steps[] = {FailingOps::Step::Open, FailingOps::Step::ShortWrite,
                                    FailingOps::Step::FullDisk, FailingOps::Step::Sync,
                                    FailingOps::Step::Rename};
  for (const auto step : steps) {
    FailingOps ops;
    start(&ops);
    store().setConfigParam("music", "0.20");
    store().save();
    // The reference content holds music 0.20. The failing save below tries to replace it with
    // 0.90, so even a partial replacement shows up as a difference.
    const auto before = fileBytes(savePath());
    ops.fail = step;
    ops.resetShortWrite();
    store().setConfigParam("music", "0.90");
    store().save();
    EXPECT_EQ(fileBytes(savePath()), before) << "step " << static_cast<int>(step);
    // The change flag has to survive the failure: in the menu save() writes only when something
    // changed, so a cleared flag would make the retry below do nothing.
    EXPECT_TRUE(store().changed()) << "step " << static_cast<int>(step);
    ops.fail = FailingOps::Step::None;
    store().save();  // the next save point
    EXPECT_FALSE(store().changed());
    EXPECT_NE(saveText().find("music=\"0.90\""), std::string::npos) << static_cast<int>(step);
    // Counts everything in the folder but the save itself, so a temporary file left behind by the
    // failed attempt is noticed even after the retry has succeeded.
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(storage)) {
      leftovers += entry.path().filename() != "dat.xlg" ? 1 : 0;
    }
    EXPECT_EQ(leftovers, 0U) << "step " << static_cast<int>(step);
    // The model was started with the address of ops, which ends with this pass of the loop, so the
    // model has to go first.
    GameModel::destroyForTests();
  }
}

TEST_F(SaveStore, SavesOnlyWhatChangedExceptTheStartRecordOfAScreen) {
  FailingOps ops;
  start(&ops);
  // start() has already written a file, so the later counts are taken relative to this one.
  const int first = ops.renames;
  store().save();
  store().save();
  store().save(false);
  EXPECT_EQ(ops.renames, first) << "nothing changed in the menu";
  enter(0, 2);
  store().save();
  EXPECT_EQ(ops.renames, first) << "the menu's zooms leave the start record alone";
  EXPECT_FALSE(GameModel::getInstance().statesController->root().child("start"));
  enter(1);
  store().save();
  store().save();
  // Both saves write, although nothing changed between them, because save() on a screen renews the
  // start record each time.
  EXPECT_EQ(ops.renames, first + 2) << "a screen always refreshes the start record";
  // With false the start record is not renewed, and with no other change there is nothing to
  // write.
  store().save(false);
  EXPECT_EQ(ops.renames, first + 2);
}

TEST_F(SaveStore, StartRecordNamesTheScreenTheZoomAndTheArrivalDoor) {
  auto& model = start();
  enter(2, 3);
  model.setDoorOUTSelected(model.config()->screens[2]->getDoor("B"));
  model.setWasIntroShown(true);
  // save() collects the screen, zoom, arrival door and intro flag from the model; none of them was
  // handed to the store directly.
  store().save();
  const auto params = store().getStartScreenParams();
  EXPECT_EQ(params.screenID, 2);
  EXPECT_EQ(params.zoomID, 3);
  EXPECT_EQ(params.doorID, "B");
  EXPECT_TRUE(params.wasIntro);
  store().setScreenID(1);
  // Leaving out the zoom resets it to -1; the 3 from the earlier save must not linger beside the
  // new screen.
  EXPECT_EQ(store().getStartScreenParams().zoomID, -1);
  EXPECT_EQ(store().getStartScreenParams().screenID, 1);
}

TEST_F(SaveStore, UnreadableSavesAreMovedAsideUnderAFreeName) {
  // Takes the plain name in advance, so the saves moved aside below must get numbers: bad1, bad2
  // and bad3 for cases 0, 1 and 2.
  writeFile(storage / "dat.xlg.bad", {1, 2, 3});
  // Each case breaks at a later stage of reading: the first is not zlib data, the second inflates
  // to XML with mismatched tags, and the third inflates to bytes that are not valid UTF-8.
  const std::vector<std::vector<std::uint8_t>> broken = {
      {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'},
      runtime::Zlib::compress(std::string_view("<states><open></states>")),
      runtime::Zlib::compress(std::string_view("\xff\xfe<states/>")),
  };
  for (std::size_t i = 0; i < broken.size(); ++i) {
    writeFile(savePath(), broken[i]);
    start();
    const auto aside = storage / ("dat.xlg.bad" + std::to_string(i + 1));
    EXPECT_EQ(fileBytes(aside), broken[i]) << "case " << i;
    EXPECT_NE(saveText().find("<states copyright="), std::string::npos) << "case " << i;
    GameModel::destroyForTests();
  }
  EXPECT_EQ(fileBytes(storage / "dat.xlg.bad"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(SaveStore, AnUnreadableSaveThatCannotBeMovedIsNeverOverwritten) {
  const std::vector<std::uint8_t> broken = {'j', 'u', 'n', 'k'};
  writeFile(savePath(), broken);
  FailingOps ops;
  // Set before start(), because the unreadable file is found and moved aside while the model
  // starts.
  ops.fail = FailingOps::Step::MoveAside;
  start(&ops);
  store().setConfigParam("sound", "0.30");
  store().save();
  EXPECT_EQ(fileBytes(savePath()), broken);
  EXPECT_TRUE(store().changed());
  ops.fail = FailingOps::Step::None;
  // Now the move succeeds first and the new state is written after it, including the sound setting
  // made while saving was blocked.
  store().save();
  EXPECT_EQ(fileBytes(storage / "dat.xlg.bad"), broken);
  EXPECT_NE(saveText().find("sound=\"0.30\""), std::string::npos);
}

TEST_F(SaveStore, ASaveIsReadAsOutsideInput) {
  // Inflating past 16 MiB makes the file unreadable.
  const std::string huge = "<states>" + std::string(17U << 20, ' ') + "</states>";
  writeFile(savePath(), runtime::Zlib::compress(std::string_view(huge), 9));
  start();
  EXPECT_TRUE(std::filesystem::exists(storage / "dat.xlg.bad"));
  GameModel::destroyForTests();

  struct Case {
    const char* attributes;
    const char* locale;
    const char* music;
    const char* sound;
  };
  // Locales of the wrong form fall back to en, while br is kept. A volume that is not a number
  // becomes 1.0, one out of range is pulled to the nearest end (7 to 1.0, -2 to 0.0), and one
  // within range keeps its text.
  const Case cases[] = {
      {R"(locale="../../x" music="abc" sound="0.50")", "en", "1.0", "0.50"},
      {R"(locale="pt-BR" music="7" sound="-2")", "en", "1.0", "0.0"},
      {R"(locale="br" music="" sound="0.05")", "br", "1.0", "0.05"},
  };
  for (const auto& c : cases) {
    const std::string text =
        std::string("<?xml version=\"1.0\"?><states><config ") + c.attributes + "/></states>";
    writeFile(savePath(), runtime::Zlib::compress(std::string_view(text)));
    start();
    EXPECT_EQ(store().getConfigParam("locale"), c.locale) << c.attributes;
    EXPECT_EQ(store().getConfigParam("music"), c.music) << c.attributes;
    EXPECT_EQ(store().getConfigParam("sound"), c.sound) << c.attributes;
    GameModel::destroyForTests();
  }
}

TEST_F(SaveStore, WithoutAStorageFolderNothingIsWritten) {
  auto& model = GameModel::getInstance();
  GameParams::model = &model;
  const auto before = std::filesystem::current_path();
  // Moves into the test's own folder so that a save written to a bare relative path would appear
  // there as dat.xlg and be caught below.
  std::filesystem::current_path(root);
  model.init(nullptr, testing::sourceDir() / "assets/config");
  store().setConfigParam("music", "0.50");
  store().save();
  EXPECT_TRUE(store().changed());
  EXPECT_FALSE(std::filesystem::exists(root / "dat.xlg"));
  // The working directory belongs to the whole process, so later tests depend on its being put
  // back. EXPECT checks do not return early, so a failed one above still gets here.
  std::filesystem::current_path(before);
}

TEST_F(SaveStore, ConditionsAnswerForNeverStoredAndMoralValues) {
  start();
  // Asked without a value, the question is whether the condition was never stored, so storing true
  // turns the answer to false. Asked with a value, it compares the stored text.
  EXPECT_TRUE(store().isConditionMet("door_a"));
  store().conditionMet("door_a", true);
  EXPECT_FALSE(store().isConditionMet("door_a"));
  EXPECT_TRUE(store().isConditionMet("door_a", std::string("true")));
  EXPECT_EQ(store().getConditionValue("door_a"), "true");
  EXPECT_FALSE(store().getConditionValue("never"));
  store().conditionMet("korona", std::string("0"));
  store().conditionMet("blazen", 1.0);
  // Storing korona again updates its record and adds no second one: with korona at 0 and blazen at
  // 1, no count below goes past 2.
  store().conditionMet("korona", std::string("0"));
  EXPECT_EQ(std::string(store().getConditionXML("korona").attribute("moral").value()), "true");
  EXPECT_FALSE(store().getConditionXML("door_a").attribute("moral"));
  EXPECT_EQ(store().getMoralCount(), 1);
  EXPECT_EQ(store().getMoralCount("1"), 1);
  EXPECT_EQ(store().getMoralCount(""), 2);
  EXPECT_EQ(store().moralList().front(), "pustelnik");
  EXPECT_EQ(store().moralList().size(), 10U);
}

TEST_F(SaveStore, InventoryKeepsCountsAndOrderLetters) {
  start();
  // Two pieces at once, with the letters a and b. Using b returns the 1 piece left; using one
  // without a letter takes the remaining a, so the used letters read ba, in order of use.
  store().stockFound(12, "ab", 2);
  EXPECT_EQ(store().stockUsed(12, "b"), 1);
  EXPECT_EQ(store().getStockOrder(12), "a");
  EXPECT_EQ(store().getStockUsedOrder(12), "b");
  EXPECT_TRUE(store().isStockFound(12, "b"));
  EXPECT_EQ(store().stockUsed(12), 0);
  EXPECT_EQ(store().getStockOrder(12), "");
  EXPECT_EQ(store().getStockUsedOrder(12), "ba");
  EXPECT_TRUE(store().wasStockUsed(12));
  // A count of 0 still means found, as opposed to -1 for an item never found, but the item no
  // longer appears among those held.
  EXPECT_TRUE(store().isStockFound(12));
  EXPECT_TRUE(store().stockElementsFound().empty());
  EXPECT_EQ(store().stockElementsFoundCount(), 0);

  store().stockFound(4);
  store().stockFound(4);
  EXPECT_EQ(store().getStockState(4), 2);
  EXPECT_EQ(store().stockUsed(99), -1);
  EXPECT_FALSE(store().getStockOrder(-1));
  EXPECT_FALSE(store().getStockSelected());
  store().setStockSelectedID(4);
  EXPECT_TRUE(store().isStockSelected());
  EXPECT_TRUE(store().isStockSelected(4));
  EXPECT_EQ(store().getStockSelected()->state, 2);
  // Stores the same -1 that a missing item answers with, so item 7 counts as not found and
  // removing it reports false.
  store().setStockState(7, "-1");
  EXPECT_FALSE(store().isStockFound(7));
  EXPECT_FALSE(store().removeElementFromStock(7));
  EXPECT_TRUE(store().removeElementFromStock(4));
  EXPECT_EQ(store().getStockState(4), -1);
  store().stockFound(3, "a");
  store().stockFound(3, "b");
  EXPECT_EQ(store().getStockOrder(3), "ab");
  // Only item 3 is left: 12 is used up, 7 stands at -1 and 4 was removed. Its two pieces, a and b,
  // count as one element.
  EXPECT_EQ(store().stockElementsFound().size(), 1U);
}

TEST_F(SaveStore, ClipStatesOfZoomsAndScreensAreKeyedByTheScreen) {
  auto& model = start();
  const auto zoom = model.getScreenVO(2, "zoom", 3);
  const auto screen = model.getScreenVO(2);
  ClipStateVO first("oko");
  first.frame = 2.0;
  store().pushClipState(&first, *zoom);
  ClipStateVO second("oko");
  second.frame = std::string("open");
  second.setState("light", 1.0);
  // Same clip name and same zoom, so this replaces the first record: frame 2 gives way to open.
  store().pushClipState(&second, *zoom);
  const auto back = store().getClipState("oko", *zoom, false);
  EXPECT_EQ(valueText(back.frame), "open");
  EXPECT_EQ(back.state, "light");
  EXPECT_EQ(valueText(back.stateValue), "1");
  EXPECT_EQ(valueText(store().getClipState("oko", *screen, false).frame), "1")
      << "the screen's own clip of the same name is another record";
  const auto before = SaveFormat::print(store().root());
  store().getClipState("lever", *screen, false);
  EXPECT_EQ(SaveFormat::print(store().root()), before) << "reading alone stores nothing";
  // Without the false argument, reading a clip that has no record creates one, which the printed
  // tree then shows.
  store().getClipState("lever", *screen);
  EXPECT_NE(SaveFormat::print(store().root()).find("name=\"lever\""), std::string::npos);
  store().pushClipState(nullptr, *screen);
}

TEST_F(SaveStore, ScreenStatesFollowTheScreenTypeAndId) {
  auto& model = start();
  enter(0);
  store().pushScreenState("title", std::string("seen"));
  enter(1, 3);
  store().pushScreenState("lid", 1.0);
  store().pushScreenState("lid", 2.0);
  // The number names screen 1 itself, although the game is in its zoom 3. Calls without a target,
  // such as those for lid, use the current screen, here the zoom.
  store().pushScreenState("bed", true, 1);
  store().pushScreenState("gears", std::string("finished"), model.getScreenVO(2));
  EXPECT_EQ(store().getScreenState("lid"), "2");
  EXPECT_EQ(store().getScreenState("bed", 1), "true");
  EXPECT_EQ(store().getScreenState("gears", 2), "finished");
  EXPECT_EQ(store().getScreenState("title", model.getScreenVO(0)), "seen");
  EXPECT_EQ(store().getScreenState("missing"), "");
  const std::string text = SaveFormat::print(store().root());
  EXPECT_NE(text.find("<screen id=\"0\" name=\"menu\" type=\"menu\">"), std::string::npos);
  EXPECT_NE(text.find("<screen id=\"3\" name=\"skrzynka\" type=\"zoom\">"), std::string::npos);
}

TEST_F(SaveStore, NotesGrowByPartsAndTheFifteenthEarnsTheScribe) {
  start();
  const Record first = {
      {"noteName", std::string("s65")}, {"noteOrder", std::string("a")}, {"noteOrderMax", 3.0}};
  store().saveNote(first);
  store().saveNote(
      {{"noteName", std::string("s65")}, {"noteOrder", std::string("b")}, {"noteOrderMax", 3.0}});
  EXPECT_EQ(store().getNoteDataByIndex(0).order, "ab");
  EXPECT_TRUE(store().wasNoteSaved("s65", "b"));
  EXPECT_FALSE(store().wasNoteSaved("s65", "c"));
  store().saveNote(
      {{"noteName", std::string("s65")}, {"noteOrder", std::string("c")}, {"noteOrderMax", 3.0}});
  // The third letter reaches noteOrderMax, so the list ab becomes all, and from then on any letter
  // counts as saved, even z, which was never a part.
  EXPECT_EQ(store().getNoteDataByIndex(0).order, "all");
  EXPECT_TRUE(store().wasNoteSaved("s65", "z"));
  store().saveNote({{"noteName", std::string("s01_list")}});
  EXPECT_EQ(store().getNoteURLByIndex(1), "s01_list.webp");
  // Two notes exist so far, as the three parts of s65 are one note. The loop adds 13, for 15 in
  // all; its check runs before each save, so it still sees no achievement at 14 notes.
  for (int i = 2; i < 15; ++i) {
    EXPECT_FALSE(store().wasAchievementSaved("ACH_28_SCRIBE"));
    store().saveNote({{"noteName", "n" + std::to_string(i)}});
  }
  EXPECT_EQ(store().notesCount(), 15);
  EXPECT_TRUE(store().wasAchievementSaved("ACH_28_SCRIBE"));
  store().saveNote({{"noteName", std::string("n2")}});
  store().saveNote({{"noteName", std::string("n16")}});
  const std::string text = SaveFormat::print(store().root());
  // The first and last match are at the same place, so the name occurs once, although more saves
  // followed the fifteenth note.
  EXPECT_EQ(text.find("ACH_28_SCRIBE"), text.rfind("ACH_28_SCRIBE"));
  // A record without a name is ignored, so the count stays at 16: the 15 notes and n16, with the
  // repeated n2 adding nothing.
  store().saveNote({});
  EXPECT_EQ(store().notesCount(), 16);
}

TEST_F(SaveStore, AchievementsAreRecordedOnceThroughTheAdapter) {
  auto& model = start();
  auto* adapter = model.gameCenterController();
  EXPECT_TRUE(adapter->saveAchievement("ACH_19_CONSERVATOR"));
  EXPECT_FALSE(adapter->saveAchievement("ACH_19_CONSERVATOR"));
  // Going past the adapter straight to the store must not add a second record either.
  store().setAchievement("ACH_19_CONSERVATOR");
  const std::string text = SaveFormat::print(store().root());
  EXPECT_EQ(text.find("ACH_19"), text.rfind("ACH_19"));
  EXPECT_FALSE(adapter->clearAchievement("ACH_20_CRITIC"));
  EXPECT_TRUE(adapter->clearAchievement("ACH_19_CONSERVATOR"));
  EXPECT_TRUE(adapter->saveAchievement("ACH_19_CONSERVATOR"));
  store().reset(false);
  // The adapter answers from the store's records, so a reset of the store empties its answers too.
  EXPECT_FALSE(adapter->wasAchievementSaved("ACH_19_CONSERVATOR"));
  EXPECT_FALSE(adapter->available());
  EXPECT_FALSE(adapter->ready());
  adapter->setAutoSaveToStatesXML(true);
  // The setter has no effect here: the value still reads false after being set to true.
  EXPECT_FALSE(adapter->autoSaveToStatesXML());
  EXPECT_EQ(adapter->storagePath(), storage.string());
}

TEST_F(SaveStore, ResetKeepsTheSettingsButTheHelpFlag) {
  start();
  int cleared = 0;
  StateController::addResetListener([&] { ++cleared; });
  for (const char* name : {"locale", "music", "sound", "scale", "help"}) {
    store().setConfigParam(name, "1");
  }
  store().conditionMet("c", 1.0);
  store().stockFound(5);
  store().saveNote({{"noteName", std::string("x")}});
  store().setStockSelectedID(5);
  store().reset();
  EXPECT_EQ(cleared, 1);
  // The selection outlives the reset, even though item 5 is no longer in the stock.
  EXPECT_EQ(store().stockSelectedID(), 5);
  // Of the five settings only help is gone, and the other four keep their order. There is no start
  // record, since the test never left the menu.
  EXPECT_EQ(saveText(),
            std::string(SaveFormat::DECLARATION) + "\n<states copyright=\"" +
                StateController::COPYRIGHT +
                "\">\n  <config locale=\"1\" music=\"1\" sound=\"1\" scale=\"1\"/>\n</states>");
}

}  // namespace
}  // namespace umbrakor::game
