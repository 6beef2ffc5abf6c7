// The small services both hosts share: option parsing, languages, assets, the rating prompt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/AssetsLocator.h"
#include "platform/HeadlessHost.h"
#include "platform/HostOptions.h"
#include "platform/LocalRatingService.h"
#include "platform/Locales.h"

namespace umbrakor::platform {
namespace {

namespace fs = std::filesystem;

// Owns one directory for the length of a test: made on construction, deleted with its contents on
// destruction. Copying and moving are deleted, since a second owner would remove the same path.
// The name joins the process id and a running number, so test processes running side by side, and
// several instances in one process, never share a directory.
class TempDir {
 public:
  TempDir()
      : path_(fs::temp_directory_path() /
              ("umbrakor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  TempDir(TempDir&&) = delete;
  TempDir& operator=(TempDir&&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  fs::path path_;
};

TEST(HostOptions, ParsesSizes) {
  EXPECT_EQ(parseSize("1366x768"), (std::pair{1366, 768}));
  EXPECT_EQ(parseSize("800X600"), (std::pair{800, 600}));
  // Each string breaks a rule of its own kind: a missing side or separator, a zero or negative
  // side, trailing text, letters, or a side that is too large.
  for (const char* bad :
       {"", "1366", "x768", "1366x", "0x10", "-5x10", "10x10x", "ax b", "99999x1"}) {
    EXPECT_FALSE(parseSize(bad)) << bad;
  }
}

TEST(Locales, PosixNamesBecomeTags) {
  EXPECT_EQ(tagFromPosixLocale("pl_PL.UTF-8"), "pl-PL");
  EXPECT_EQ(tagFromPosixLocale("pt_BR@euro"), "pt-BR");
  EXPECT_EQ(tagFromPosixLocale("de"), "de");
  // "C" and "POSIX" name no language, so the tag is empty even with an encoding appended.
  EXPECT_EQ(tagFromPosixLocale("C.UTF-8"), "");
  EXPECT_EQ(tagFromPosixLocale("POSIX"), "");
  // The result depends on the machine running the test, so only its not being empty is checked.
  EXPECT_FALSE(preferredLanguages().empty());
}

TEST(AssetsLocator, LooksBesideTheProgramThenInItsParent) {
  TempDir dir;
  fs::create_directories(dir.path() / "build");
  // Neither candidate exists yet. The check rules out just this one path and leaves open what else
  // may be returned.
  EXPECT_NE(findAssets(dir.path() / "build"), std::optional<fs::path>(dir.path() / "assets"));
  fs::create_directories(dir.path() / "assets");
  // The temporary directory may be reached through a symbolic link, so the expected path is made
  // canonical before comparing.
  EXPECT_EQ(findAssets(dir.path() / "build"), fs::canonical(dir.path() / "assets"));
  fs::create_directories(dir.path() / "build" / "assets");
  // Both candidates exist now, and the one beside the program wins.
  EXPECT_EQ(findAssets(dir.path() / "build"), fs::canonical(dir.path() / "build" / "assets"));
}

// Every make() reads and writes the same rating.txt, so making a second service stands for the
// next run of the program. The callbacks capture the fixture, not the service, and record what
// reached them; a service must therefore not outlive the test.
class Rating : public ::testing::Test {
 protected:
  LocalRatingService make() {
    LocalRatingService service(
        dir.path() / "rating.txt",
        [this](const runtime::RatingService::Texts& texts) {
          asked.push_back(texts.message);
          return answer;
        },
        [this](const std::string& url) { links.push_back(url); });
    runtime::RatingService::Settings settings;
    // Only the link is set. The tests count on the default threshold, under which the third launch
    // is enough to ask.
    settings.storeLink = "https://example.org/umbrakor";
    service.configure(settings);
    service.setTexts({"", "Like it?", "Rate", "No", "Later"});
    service.setListener([this](runtime::RatingService::Event e) { events.push_back(e); });
    return service;
  }
  TempDir dir;
  // Read at the moment the dialog is asked, so a test may change it after make(). An empty value
  // stands for a dialog closed without a choice.
  std::optional<LocalRatingService::Choice> answer = LocalRatingService::Choice::Later;
  std::vector<std::string> asked;
  std::vector<std::string> links;
  std::vector<runtime::RatingService::Event> events;
};

TEST_F(Rating, AsksOnlyOnceEnoughLaunchesAreCountedAcrossRuns) {
  // One launch per run: the count goes to 1, then 2. The service dies with each turn of the loop,
  // so only the file carries the count on.
  for (int run = 0; run < 2; ++run) {
    auto service = make();
    service.countLaunch();
    service.showDialog();
  }
  EXPECT_TRUE(asked.empty());
  auto service = make();
  EXPECT_EQ(service.launches(), 2);
  service.countLaunch();
  service.showDialog();
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0], "Like it?");
  using E = runtime::RatingService::Event;
  EXPECT_EQ(events, (std::vector<E>{E::Displayed, E::Later}));
  // "Later" starts the count again.
  service.showDialog();
  EXPECT_EQ(asked.size(), 1U);
}

TEST_F(Rating, RateOpensTheStoreAndAnswersForGood) {
  answer = LocalRatingService::Choice::Rate;
  {
    // The service is confined to this block, so the one made after it can know the state only from
    // the file.
    auto service = make();
    for (int i = 0; i < 3; ++i) service.countLaunch();
    service.showDialog();
    EXPECT_EQ(service.state(), "rated");
    EXPECT_EQ(links, std::vector<std::string>{"https://example.org/umbrakor"});
  }
  auto again = make();
  EXPECT_EQ(again.state(), "rated");
  // Five launches are past the threshold, so only the stored answer keeps the dialog away; the
  // single entry in asked is from the first run.
  for (int i = 0; i < 5; ++i) again.countLaunch();
  again.showDialog();
  EXPECT_EQ(asked.size(), 1U);
}

TEST_F(Rating, ClosedDialogIsCancelledAndADamagedFileCountsFromZero) {
  answer = std::nullopt;
  { std::ofstream(dir.path() / "rating.txt") << "state=bogus\nlaunches=12abc\n"; }
  // The unknown state falls back to "monitoring", and "12abc" counts as 0 rather than 12.
  auto service = make();
  EXPECT_EQ(service.state(), "monitoring");
  EXPECT_EQ(service.launches(), 0);
  for (int i = 0; i < 3; ++i) service.countLaunch();
  service.showDialog();
  using E = runtime::RatingService::Event;
  EXPECT_EQ(events, (std::vector<E>{E::Displayed, E::Cancelled}));
  EXPECT_EQ(service.state(), "monitoring");
}

TEST(HeadlessHost, VirtualClockSeededRandomAndSilentSound) {
  HeadlessOptions options;
  options.seed = 7;
  // Copied out of the host so that the directory can still be looked up after the host is gone.
  fs::path storage;
  std::vector<double> first;
  {
    HeadlessHost host(options);
    storage = host.storageDir();
    EXPECT_TRUE(fs::is_directory(storage));
    for (int i = 0; i < 5; ++i) first.push_back(host.random());
    EXPECT_DOUBLE_EQ(host.now(), 0);
    long long asked = 0;
    ASSERT_TRUE(host.audio().open(44100, [&asked](float* out, int frames) {
      asked += frames;
      out[0] = 0.5F;
    }));
    host.wait(0.5);
    host.wait(0.5);
    EXPECT_DOUBLE_EQ(host.now(), 1.0);
    // Two waits of 0.5 s on the virtual clock ask for 2 * 0.5 * 44100 = 44100 frames; no real time
    // or sound device is involved.
    EXPECT_EQ(asked, 44100);
    EXPECT_FLOAT_EQ(host.headlessAudio().peak(), 0.5F);
    // A wait for input only goes to the deadline, and not past queued input.
    host.setDeadline(3.0);
    host.queueInput(runtime::KeyInput{});
    // A negative time means waiting for input. A key is already queued, so the clock stays at 1.0.
    host.wait(-1);
    EXPECT_DOUBLE_EQ(host.now(), 1.0);
    EXPECT_EQ(host.pollInput().size(), 1U);
    // pollInput() has emptied the queue, so this wait runs on to the deadline and the clock jumps
    // from 1.0 to 3.0.
    host.wait(-1);
    EXPECT_DOUBLE_EQ(host.now(), 3.0);
    EXPECT_TRUE(host.pollInput().empty());
  }
  EXPECT_FALSE(fs::exists(storage)) << "the temporary storage goes with the host";
  // Built from the same options, hence the same seed, so it must repeat the first host's numbers
  // one by one.
  HeadlessHost again(options);
  for (double value : first) {
    EXPECT_DOUBLE_EQ(again.random(), value);
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
  }
}

}  // namespace
}  // namespace umbrakor::platform
