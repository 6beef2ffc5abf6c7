/*
 * Tests drive scripts from the splitting of words up to their effect on a headless game. The first
 * tests call the parsers directly. The fixture tests pass script text through readScript to the
 * driver's run, against a scene loaded from probe.movie, and then check the return code, the
 * printed output, the error text or the host. In these tests a return of 0 means the script went
 * through and 1 that a command failed.
 */
#include "Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Script.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::drive {
namespace {

TEST(Script, SplitsWordsWithQuotesAndComments) {
  const struct {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"tap door", {"tap", "door"}},
      {"  expect   comment \"\"  ", {"expect", "comment", ""}},
      {"expect dialog \"Who goes # there?\" # a comment",
       {"expect", "dialog", "Who goes # there?"}},
      {"# only a comment", {}},
      {"print a\"b c\"d", {"print", "ab cd"}},
      {"wait 1.5\r", {"wait", "1.5"}},
  };
  // The cases fix these rules: a quoted part joins the word around it, "" makes an empty word, a #
  // inside quotes is plain text, and a trailing carriage return is dropped.
  for (const auto& c : cases) EXPECT_EQ(splitWords(c.line, 1), c.words) << c.line;
  // A quote left open is an error, not a word that runs to the end of the line.
  EXPECT_THROW((void)splitWords("expect dialog \"open", 3), ScriptError);
}

TEST(Script, KeepsLineNumbersOfCommands) {
  std::istringstream in("# start\n\nwait 1\n  tap 10,20  # there\n");
  const auto commands = readScript(in);
  ASSERT_EQ(commands.size(), 2U);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].line, 4);
  EXPECT_EQ(commands[1].words, (std::vector<std::string>{"tap", "10,20"}));
}

TEST(Targets, ReadsPointsNamesAndOffsets) {
  const auto point = parseTarget("100,-20.5");
  ASSERT_TRUE(point && point->design);
  EXPECT_FLOAT_EQ(point->design->y, -20.5F);
  // The plus sign separates the object's path from an offset, which needs both numbers: "door+1"
  // is refused further down.
  const auto beside = parseTarget("racks/d3+10,-4");
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->path, "racks/d3");
  EXPECT_FLOAT_EQ(beside->offset.x, 10);
  for (const char* bad : {"", "door+", "door+1", "/", "+1,2"})
    EXPECT_FALSE(parseTarget(bad)) << bad;
}

// The fixture scene on the stage: a button, a turning wheel of nested clips, text. The player
// drives it like the game's own application.
struct FixtureGame {
  // The order matters: the session is built on the host, and the driver on the host, the session
  // and both streams.
  FixtureGame() {
    platform::HeadlessOptions options;
    options.assets = std::filesystem::path(UMBRAKOR_SOURCE_DIR) / "tests/platform/fixtures";
    options.width = 1024;
    options.height = 768;
    host = std::make_unique<platform::HeadlessHost>(options);
    session = std::make_unique<platform::RuntimeSession>(*host, false);
    driver = std::make_unique<Driver>(*host, *session, out, err);
    const auto movie = session->movies().load("probe.movie");
    session->stage().addChild(runtime::ClassRegistry::instantiate(movie, "probe", "scene"));
  }

  int play(const std::string& script) {
    std::istringstream in(script);
    return driver->run(readScript(in), "test.drive");
  }

  // Members are destroyed in reverse order, so the driver goes first, then the session and the
  // host, and the streams last.
  std::ostringstream out;
  std::ostringstream err;
  std::unique_ptr<platform::HeadlessHost> host;
  std::unique_ptr<platform::RuntimeSession> session;
  std::unique_ptr<Driver> driver;
};

class DriveFixture : public ::testing::Test {
 protected:
  int play(const std::string& script) { return game->play(script); }
  // Must stay the first member, because the references after it are initialised from the game it
  // creates.
  std::unique_ptr<FixtureGame> game = std::make_unique<FixtureGame>();
  Driver& driver = *game->driver;
  platform::HeadlessHost& host = *game->host;
  std::ostringstream& out = game->out;
  std::ostringstream& err = game->err;
};

TEST_F(DriveFixture, QueriesFollowTheTimelineInGameTime) {
  // The scene runs at 30 frames per second and starts on frame 1, so waiting one second prints 31.
  // Reaching frame 45 takes 14 frames more.
  EXPECT_EQ(play("expect visible:scene/button true\n"
                 "print frame:scene\n"
                 "wait 1\n"
                 "print frame:scene\n"
                 "until frame:scene 45 5\n"
                 "expect visible:nothing false\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "1\n31\n");
  // The clock is the host's own: 1 + 14/30 is about 1.47 seconds, with room for one frame of 1/30
  // second either way.
  EXPECT_NEAR(host.now(), 1.0 + 14.0 / 30.0, 0.05);
}

TEST_F(DriveFixture, TapsReachObjectsThroughTheRealHitTest) {
  int clicks = 0;
  const auto button = driver.object("button");
  button->addEventListener(runtime::MouseEvent::CLICK, {}, [&](runtime::Event&) { ++clicks; });
  // Four gestures give three clicks: the tap by path, the press with its separate release, and the
  // tap at 512,640. The tap at 20,20 adds none and still does not fail the script.
  EXPECT_EQ(play("tap scene/button\npress button\nrelease\ntap 512,640\ntap 20,20\n"), 0)
      << err.str();
  EXPECT_EQ(clicks, 3);
}

TEST_F(DriveFixture, FailuresNameTheLineWhatWasWantedAndWhatWasFound) {
  const struct {
    const char* script;
    const char* wanted;
    const char* found;
  } cases[] = {
      {"wait 1\nexpect frame:scene 2\n", "wanted: \"2\"", "found: \"31\""},
      {"tap cellar/door\n", "wanted: an object named cellar/door", "found: none"},
      {"fly away\n", "wanted: a command (", "found: \"fly\""},
      {"wait soon\n", "wanted: a number of seconds", "found: \"soon\""},
      {"until frame:scene 999 0.5\n", "wanted: frame:scene 999 within", "found: \""},
      {"print weather\n", "wanted: a query (", "found: \"weather\""},
      {"key home\n", "wanted: back, menu, search, escape or space", "found: home"},
      {"tap button/label\n", "wanted: a point where a press reaches",
       "found: none; its origin reaches button"},
  };
  for (const auto& c : cases) {
    // A new game for each case puts the scene back on frame 1, so the first case finds exactly 31
    // after its wait.
    FixtureGame fresh;
    EXPECT_EQ(fresh.play(c.script), 1) << c.script;
    const std::string message = fresh.err.str();
    // The message opens the place with the script name that play hands to run.
    EXPECT_NE(message.find("test.drive:"), std::string::npos) << message;
    EXPECT_NE(message.find(c.wanted), std::string::npos) << message;
    EXPECT_NE(message.find(c.found), std::string::npos) << message;
  }
}

TEST_F(DriveFixture, ShotWritesWhatTheDisplayShows) {
  const auto file = host.storageDir() / "shot.png";
  // The path is quoted so that a space in the storage folder's name does not split it into two
  // words.
  EXPECT_EQ(play("wait 0.5\nshot \"" + file.string() + "\"\n"), 0) << err.str();
  ASSERT_TRUE(std::filesystem::exists(file));
  // The size rules out an empty or barely started file; the picture itself is not compared.
  EXPECT_GT(std::filesystem::file_size(file), 1000U);
}

TEST_F(DriveFixture, AnUncaughtErrorOfTheGameFailsTheScript) {
  const auto button = driver.object("button");
  button->addEventListener(runtime::MouseEvent::CLICK, {},
                           [](runtime::Event&) { throw std::runtime_error("the lamp broke"); });
  EXPECT_EQ(play("tap button\nwait 1\n"), 1);
  EXPECT_NE(err.str().find("test.drive:1: tap button"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("found: the lamp broke"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace umbrakor::drive
