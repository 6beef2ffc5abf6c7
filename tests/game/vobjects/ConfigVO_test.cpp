/*
 * Checks how the two configuration documents become screen, zoom, door and layer records, and how
 * the current record moves between them. Most tests share a fixture that parses the packaged
 * config.xml together with a made-up screen list under the "low" setting. A few parse again with
 * "high" or with the packaged screens to compare. The last test feeds in faulty documents and
 * checks which file the error names.
 */
#include "game/vobjects/ConfigVO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/GameFixture.h"
#include "game/control/AccController.h"
#include "game/params/FPSParams.h"
#include "runtime/core/LoadError.h"

namespace umbrakor::game {
namespace {

// A file that cannot be opened gives an empty string here, not an error, so a wrong path shows up
// later as a parsing failure.
std::string packaged(const char* file) {
  std::ifstream in(testing::sourceDir() / "assets/config" / file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each entry carries a case that a test below relies on: doors lacking attributes, an empty
// factor, clips repeated and split over two blocks, and one exclude list per namespace. The ids
// equal the positions in the list, which lets the tests use one number for both.
const char* kScreens = R"(<screens xmlns:s="ns.slow.quillox" xmlns:f="ns.fast.quillox">
  <screen id="0" type="menu" musicName="m0">
    <zoom id="1" type="menu" name="opts"/>
  </screen>
  <screen id="1" name="one" accelerometer="true" musicName="m1" autoLector="no"
          noteComment="c" noteOrder="a" noteOrderMax="3">
    <s:exclude>
      <element name="far"/>
      <element name="mid"><element name="dust"/></element>
    </s:exclude>
    <f:exclude><element name="near"/></f:exclude>
    <layers>
      <layer name="far" factor="0.2"/>
      <layer name="mid"/>
      <layer name="near" factor=""/>
    </layers>
    <load>
      <element name="crow"/>
      <element name="hero" type="ch" url="elsewhere/"/>
      <element name="tune" ext="mp3" url="shared/"/>
    </load>
    <doors>
      <door id="b" out="3.b" x="12.5"/>
      <door id="c" out="3.B" x="Q" char="4" frame="up" state="locked" image="gate"/>
      <door id="d" out="2" x="L"/>
      <door id="e" out="2.A.x" x="C"/>
      <door id="f" x="R"/>
      <door id="g"/>
    </doors>
    <clips><clip name="lever" a="1"/><clip name="lever" a="2"/></clips>
    <clips><clip name="bell"/></clips>
    <zoom id="1" name="z1" imageIn="in" imageOut="out" note="n1" noteOrder="b">
      <clips><clip name="wheel"/></clips>
    </zoom>
    <zoom id="2" name="z2" musicName="own"><load><element name="x"/></load></zoom>
  </screen>
  <screen id="2" name="two"/>
  <screen id="3" name="three">
    <doors><door id="B" out="1"/></doors>
  </screen>
  <screen id="4"/>
  <screen id="5"/>
  <screen id="6"/>
  <screen id="7"><load><element name="a"/></load></screen>
</screens>)";

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { config.initFromText(packaged("config.xml"), kScreens, "low"); }
  // The frame-rate limits are static and would otherwise carry over into the next test.
  void TearDown() override { FPSParams::min = FPSParams::max = -1; }
  ScreenVO& screen(int i) { return *config.screens[static_cast<std::size_t>(i)]; }
  ConfigVO config;
};

TEST_F(ConfigTest, PackagedValuesReachTheRecords) {
  EXPECT_EQ(config.ns, ConfigVO::NS_SLOW);
  EXPECT_EQ(FPSParams::min, 30);
  EXPECT_EQ(FPSParams::max, 30);
  EXPECT_EQ(config.accelerometer.tiltMax, (Point{0.3, 0.2}));
  EXPECT_EQ(config.accelerometer.tiltCenter, (Point{0, 30}));
  EXPECT_EQ(config.accelerometer.shiftMax, (Point{142, 0}));
  EXPECT_DOUBLE_EQ(config.accelerometer.updateTime, 33.333333333333336);
  EXPECT_FALSE(AccController::useKeyboard);
  EXPECT_EQ(config.startIndex, 0);
  EXPECT_EQ(config.notesFolderURL, "assets/notes/");
  EXPECT_EQ(config.screenIndex(), 0);
  EXPECT_EQ(config.currentScreen, config.screens[0]);
  EXPECT_EQ(config.screens.size(), 8U);
}

TEST_F(ConfigTest, ThePackagedScreensHoldTheDemoSkeleton) {
  // A record of its own, because the fixture's was parsed as "low"; "high" selects the other
  // exclude namespace.
  ConfigVO shipped;
  shipped.initFromText(packaged("config.xml"), packaged("screens.xml"), "high");
  EXPECT_EQ(shipped.ns, ConfigVO::NS_FAST);
  ASSERT_EQ(shipped.screens.size(), 5U);
  // The expected number of zooms, indexed by screen id.
  const std::size_t zooms[] = {2, 6, 6, 4, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(shipped.screens[i]->id(), static_cast<int>(i));
    EXPECT_EQ(shipped.screens[i]->zoomScreens.size(), zooms[i]) << "screen " << i;
    EXPECT_EQ(shipped.screens[i]->useAccelerometer(), i >= 1 && i <= 3) << "screen " << i;
  }
  EXPECT_EQ(shipped.screens[0]->type(), "menu");
  EXPECT_EQ(shipped.screens[0]->zoomScreens[0]->name(), "OptionsScreen");
  EXPECT_EQ(shipped.screens[0]->zoomScreens[1]->name(), "CreditsScreen");
  EXPECT_EQ(shipped.screens[2]->getDoor("C")->outScreenID, 4);
  EXPECT_EQ(shipped.screens[1]->getDoor("A")->outDoorID, "A");
}

TEST_F(ConfigTest, DoorsReadTheirTargetAndEntryPosition) {
  struct Case {
    const char* id;
    int outScreen;
    std::optional<std::string> outDoor;
    const char* x;
    double positionX;
  };
  // The target splits at the dots: "3.b" gives screen 3 and door "b" in its own case, and "2.A.x"
  // gives screen 2 and door "A" with the rest dropped. A number for x gives "exact" and that
  // position, L and R give the sides, and Q is read as the centre just like C. Without an x the
  // entry is "exact" at 0, and without a target the screen is 0 with no door.
  const Case cases[] = {
      {"B", 3, "b", "exact", 12.5},       {"C", 3, "B", "center", 0},
      {"D", 2, std::nullopt, "left", 0},  {"E", 2, "A", "center", 0},
      {"F", 0, std::nullopt, "right", 0}, {"G", 0, std::nullopt, "exact", 0},
  };
  for (const auto& c : cases) {
    const auto door = screen(1).getDoor(c.id);
    ASSERT_TRUE(door) << c.id;
    EXPECT_EQ(door->screenID, 1);
    EXPECT_EQ(door->outScreenID, c.outScreen) << c.id;
    // No target door is an empty optional, which does not compare equal to an empty string.
    EXPECT_EQ(door->outDoorID, c.outDoor) << c.id;
    EXPECT_EQ(door->x, c.x) << c.id;
    EXPECT_EQ(door->positionX(), c.positionX) << c.id;
  }
  // Door B sets no frame, character or state and so shows the defaults, while C sets them all.
  const auto plain = screen(1).getDoor("B");
  EXPECT_EQ(plain->doorFrame, "left");
  EXPECT_EQ(plain->characterFrame, 1);
  EXPECT_EQ(plain->initState, "");
  const auto locked = screen(1).getDoor("C");
  EXPECT_EQ(locked->doorFrame, "up");
  EXPECT_EQ(locked->characterFrame, 4);
  EXPECT_EQ(locked->initState, "locked");
  EXPECT_EQ(locked->image, "gate");
  EXPECT_FALSE(screen(1).getDoor("b")) << "ids are upper-cased and matched exactly";
  EXPECT_FALSE(screen(3).getDoor(*plain->outDoorID)) << "\"3.b\" finds no door of screen 3";
  EXPECT_TRUE(screen(3).getDoor(*locked->outDoorID));
  EXPECT_FALSE(screen(2).getDoor("A")) << "a screen without doors";
}

TEST_F(ConfigTest, ScreensAndZoomsReadTheirAttributes) {
  const auto& one = screen(1);
  EXPECT_EQ(one.name(), "one");
  EXPECT_TRUE(one.useAccelerometer());
  EXPECT_FALSE(one.lectorAutoPlay);
  EXPECT_TRUE(screen(2).lectorAutoPlay);
  // Screen 1 does have noteComment, noteOrder and noteOrderMax="3", but they are passed over
  // because the note attribute itself is absent.
  EXPECT_EQ(one.note, "") << "no note without the note attribute";
  EXPECT_EQ(one.noteComment, "");
  EXPECT_EQ(one.noteOrderMax, 0);
  EXPECT_EQ(one.state(), "ScreenState.NULL");
  // A plain screen has no master and reports -1; a zoom holds the id of the screen it belongs to.
  EXPECT_EQ(one.masterScreenID(), -1);
  const auto& z1 = *one.zoomScreens[0];
  EXPECT_EQ(z1.type(), "zoom");
  EXPECT_EQ(z1.masterScreenID(), 1);
  EXPECT_EQ(z1.musicName, "m1") << "a zoom plays its screen's music";
  EXPECT_EQ(one.zoomScreens[1]->musicName, "own");
  EXPECT_EQ(z1.imageIn, "in");
  EXPECT_EQ(z1.imageOut, "out");
  EXPECT_EQ(z1.note, "n1");
  EXPECT_EQ(z1.noteOrder, "b");
  EXPECT_EQ(screen(0).zoomScreens[0]->type(), "zoom") << "whatever the attribute says";
  EXPECT_EQ(screen(0).type(), "menu");
  EXPECT_EQ(screen(2).type(), "screen");
}

TEST_F(ConfigTest, ExcludedLayersAndLoadFolders) {
  const auto& one = screen(1);
  ASSERT_EQ(one.layers.size(), 2U) << "\"far\" is excluded; \"mid\" only loses a child";
  EXPECT_EQ(one.layers[0].clipName, "mid");
  // A missing factor, as on "mid", and an empty one, as on "near", both read as "default".
  EXPECT_EQ(one.layers[0].factor, "default");
  EXPECT_EQ(one.layers[1].clipName, "near");
  EXPECT_EQ(one.layers[1].factor, "default");
  EXPECT_EQ(one.layersCount, 2);
  // Counts the outer entries only, "far" and "mid"; "dust" is nested inside "mid".
  EXPECT_EQ(one.exclude.size(), 2U);
  ASSERT_TRUE(one.toload);
  EXPECT_EQ(*one.toload, (std::vector<std::string>{"crow", "hero", "tune"}));
  // Without a url the folder is the screen's id padded to two digits, so 1 gives "01/" and 7 gives
  // "07/". The "ch" type goes to "characters/" even though that element has a url, and in other
  // cases a given url is used as it stands. The ext becomes the type, or "movie" when there is
  // none.
  EXPECT_EQ((*one.toloadParams)[0].url, "01/");
  EXPECT_EQ((*one.toloadParams)[0].type, "movie");
  EXPECT_EQ((*one.toloadParams)[1].url, "characters/");
  EXPECT_EQ((*one.toloadParams)[2].url, "shared/");
  EXPECT_EQ((*one.toloadParams)[2].type, "mp3");
  // The zoom's own id is 2, so "02/" here would mean that the wrong id had been used.
  EXPECT_EQ((*one.zoomScreens[1]->toloadParams)[0].url, "01/") << "a zoom loads from its screen's";
  EXPECT_EQ((*screen(7).toloadParams)[0].url, "07/");
  EXPECT_FALSE(screen(2).toload);

  // With "high" the other list applies: "near" is dropped, while "far" stays and keeps its factor
  // of 0.2.
  ConfigVO fast;
  fast.initFromText(packaged("config.xml"), kScreens, "high");
  EXPECT_EQ(fast.screens[1]->layers.size(), 2U);
  EXPECT_EQ(fast.screens[1]->layers[0].clipName, "far");
  EXPECT_EQ(fast.screens[1]->layers[0].factor, "0.2");
}

TEST_F(ConfigTest, ScreenAndZoomIndexesMoveTheCurrentRecord) {
  config.setScreenIndex(3);
  EXPECT_EQ(config.screenIndex(), 0) << "the list's count is 0 until the model sets it";
  config.screenCount = 201;
  config.setScreenIndex(1);
  config.setZoomScreenIndex(0);
  EXPECT_EQ(config.currentScreen, screen(1).zoomScreens[0]);
  EXPECT_EQ(config.prevScreen, config.screens[0]) << "entering a zoom leaves the previous";
  // Clip entries are looked up in the current record alone, so the same call gives other results
  // after each move.
  EXPECT_EQ(config.getXMLForClip("wheel").attribute("name").as_string(), std::string("wheel"));
  EXPECT_FALSE(config.getXMLForClip("lever")) << "a zoom has its own entries";
  // Choosing the index already set is how a zoom is left: the screen becomes current again and the
  // zoom becomes the previous record, while the previous index reads 1.
  config.setScreenIndex(1);
  EXPECT_EQ(config.prevScreen, screen(1).zoomScreens[0]);
  EXPECT_EQ(config.prevScreenIndex(), 1);
  // Of the two "lever" entries the first is returned. "bell" sits in a second clips block, so the
  // search does not stop after the first block.
  EXPECT_EQ(config.getXMLForClip("lever").attribute("a").as_int(), 1);
  EXPECT_TRUE(config.getXMLForClip("bell"));
  config.setScreenIndex(-1);
  EXPECT_EQ(config.screenIndex(), 0);
  EXPECT_EQ(config.prevScreen, config.screens[1]);
  // With a count of 201 the valid indexes run from 0 to 200, so 201 falls just outside and lands
  // on 0, as -1 did.
  config.setScreenIndex(201);
  EXPECT_EQ(config.screenIndex(), 0);
  EXPECT_EQ(config.prevScreen, config.screens[0]) << "the same index still moves the current";
  EXPECT_FALSE(config.getXMLForClip("lever"));
}

TEST(ConfigErrors, AMissingOrFaultyDocumentNamesTheFile) {
  const std::string good = packaged("config.xml");
  const std::string noFps =
      R"(<data><config><accelerometer><tiltmax/><tiltcenter/><shiftmax/><useKeyboard/>
         </accelerometer><startScreen>0</startScreen></config></data>)";
  std::string noStart = good;
  // Relies on the packaged file holding this element in exactly this form: if the search found
  // nothing, erase would throw and end the test before any case ran.
  noStart.erase(noStart.find("<startScreen>"), std::string("<startScreen>0</startScreen>").size());
  const struct {
    std::string config;
    std::string screens;
    const char* file;
    const char* reason;
  } cases[] = {
      {"<data><config>", "<screens/>", "config.xml", ""},
      {noFps, "<screens/>", "config.xml", "fps"},
      {noStart, "<screens/>", "config.xml", "startScreen"},
      {good, "<screens><screen></screens>", "screens.xml", ""},
      {good, "", "screens.xml", ""},
  };
  // Each case has one fault, and the error has to name the document it lies in, so that a bad
  // screen list is not blamed on config.xml.
  for (const auto& c : cases) {
    ConfigVO config;
    try {
      config.initFromText(c.config, c.screens, "low");
      ADD_FAILURE() << "no error for " << c.config.substr(0, 40);
    } catch (const runtime::LoadError& e) {
      EXPECT_EQ(e.file(), c.file);
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // This test has no fixture to clean up after it, so the shared limits are reset after each
    // case, whether or not parsing threw.
    FPSParams::min = FPSParams::max = -1;
  }
  ConfigVO missing;
  // Reading from a folder that does not exist has to end in the same error type as a faulty
  // document, so that a caller needs one handler for both.
  EXPECT_THROW(missing.init("/nonexistent/folder", "low"), runtime::LoadError);
}

}  // namespace
}  // namespace umbrakor::game
