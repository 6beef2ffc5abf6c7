/*
 * Checks that a LoadQueue holds every request until poll(), then reports each one through its
 * completion or its error callback, in the order asked. Loads that were cancelled or whose owner
 * has died are dropped in silence. Callbacks may change the queue while it is polling, and an
 * exception from one does not stop the rest. The last tests cover decoding on several threads and
 * the ImageCache, which shares pictures without keeping them alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/loading/AssetsFixture.h"
#include "runtime/loading/LoadQueue.h"
#include "runtime/storage/Zlib.h"

namespace umbrakor::runtime {
namespace {

// The unnamed namespace keeps this class apart from others of the same name in the test program.
class Owner : public LifetimeOwner {};

class LoadQueueTest : public ::testing::Test {
 protected:
  LoadQueueTest() {
    assets.write("m.movie", "<movie><symbol name=\"a\" frames=\"3\"/></movie>");
    assets.write("bad.movie", "<movie>\n<symbol/></movie>");
    assets.writeBytes("p.png", testing::encodePng(2, 2, testing::solid(2, 2, 1, 2, 3, 255)));
    assets.writeBytes("q.webp", testing::encodeWebp(3, 1, testing::solid(3, 1, 1, 2, 3, 255)));
    assets.write("sound/hit.mp3", std::string_view("ID3\x04\0\0\0\0\0\0rest", 14));
    assets.write("sound/fake.mp3", "not an mp3 at all");
    assets.write("config/d.xml", "<data><a/></data>");
    // A compressed document. The letter outside ASCII shows that the text comes through unpacking
    // and parsing unchanged.
    const auto packed = Zlib::compress(std::string_view("<dialogs><x n=\"ż\"/></dialogs>"));
    assets.writeBytes("config/d.xlg", packed);
  }

  testing::TempAssets assets;
  MovieLoader movies{AssetPaths(assets.root())};
  ImageCache images{AssetPaths(assets.root())};
  LoadQueue queue{movies, images};
  std::vector<std::string> log;

  // Errors go into the same log as completions, so one comparison checks the order of both. The
  // callback holds a pointer to the fixture and must not outlive it.
  LoadQueue::ErrorCallback logError() {
    return [this](const LoadError& e) { log.push_back("error " + e.file() + ": " + e.reason()); };
  }
};

TEST_F(LoadQueueTest, EveryKindReportsInTheNextPollNeverInsideTheCall) {
  Owner owner;
  queue.loadMovie(
      "m.movie", owner.lifeToken(),
      [&](const MovieDataPtr& m) { log.push_back("movie " + m->file); }, logError());
  queue.loadImage(
      "q.webp", owner.lifeToken(),
      [&](const ImagePtr& i) { log.push_back("image " + std::to_string(i->width())); }, logError());
  queue.loadSound(
      "sound/hit.mp3", owner.lifeToken(),
      [&](const SoundBytes& s) { log.push_back("sound " + std::to_string(s->size())); },
      logError());
  queue.loadDocument(
      "config/d.xml", owner.lifeToken(),
      [&](const XmlDocumentPtr& d) { log.push_back(d->root().name()); }, logError());
  queue.loadDocument(
      "config/d.xlg", owner.lifeToken(),
      [&](const XmlDocumentPtr& d) { log.push_back(d->root().child("x").attribute("n").value()); },
      logError());
  // All five files exist and could be read at once, yet no callback may run before the poll.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(queue.pending(), 5U);
  EXPECT_EQ(queue.poll(), 5);
  EXPECT_EQ(log, (std::vector<std::string>{"movie m.movie", "image 3", "sound 14", "data", "ż"}));
  EXPECT_EQ(queue.poll(), 0);
  EXPECT_EQ(log.size(), 5U);
}

TEST_F(LoadQueueTest, FaultsReachTheErrorCallbackWithFileLineAndReason) {
  Owner owner;
  std::vector<LoadError> errors;
  const auto keep = [&](const LoadError& e) { errors.push_back(e); };
  // Taking any argument type lets one lambda stand in for the completion of every kind of load.
  const auto never = [&](const auto&) { ADD_FAILURE() << "completed"; };
  queue.loadMovie("bad.movie", owner.lifeToken(), never, keep);
  queue.loadImage("none.png", owner.lifeToken(), never, keep);
  // An existing file of the wrong kind: its content is refused, whereas none.png above is simply
  // not there.
  queue.loadImage("m.movie", owner.lifeToken(), never, keep);
  queue.loadSound("sound/fake.mp3", owner.lifeToken(), never, keep);
  queue.loadDocument("../outside.xml", owner.lifeToken(), never, keep);
  queue.poll();
  ASSERT_EQ(errors.size(), 5U);
  EXPECT_EQ(errors[0].file(), "bad.movie");
  EXPECT_EQ(errors[0].line(), 2);
  EXPECT_NE(errors[1].reason().find("missing"), std::string::npos);
  EXPECT_NE(errors[2].reason().find("not a PNG or WebP"), std::string::npos);
  EXPECT_NE(errors[3].reason().find("not an MP3"), std::string::npos);
  EXPECT_NE(errors[4].reason().find("outside"), std::string::npos);
}

TEST_F(LoadQueueTest, CancelledLoadsAndLoadsOfDeadOwnersNeverReport) {
  auto doomed = std::make_unique<Owner>();
  Owner owner;
  const auto count = [&](const auto&) { log.push_back("done"); };
  const auto cancelled = queue.loadImage("p.png", owner.lifeToken(), count, logError());
  queue.loadImage("p.png", doomed->lifeToken(), count, logError());
  queue.loadMovie("bad.movie", doomed->lifeToken(), count, logError());  // its error is silent too
  const auto second = queue.loadMovie("m.movie", owner.lifeToken(), count, logError());
  queue.cancel(cancelled);
  doomed.reset();
  // Four loads were queued. One is cancelled and two belong to the dead owner, so only the second
  // movie still counts, even before the poll.
  EXPECT_EQ(queue.pending(), 1U);
  EXPECT_EQ(queue.poll(), 1);
  EXPECT_EQ(log.size(), 1U);
  queue.cancel(second);  // finished already: ignored
  queue.cancel(12345);
  queue.loadMovie("m.movie", owner.lifeToken(), count, logError());
  // Nothing is left for the next poll, and the dropped load reports neither completion nor error.
  queue.cancelAll();
  EXPECT_EQ(queue.poll(), 0);
  EXPECT_EQ(log.size(), 1U);
}

TEST_F(LoadQueueTest, CallbacksMayStartCancelAndKillWithinAPoll) {
  Owner owner;
  auto victim = std::make_unique<Owner>();
  // Captured by reference and filled in further down, after the first load is queued. The callback
  // runs only in the poll, by which time the id is there.
  LoadQueue::LoadId later = 0;
  queue.loadMovie(
      "m.movie", owner.lifeToken(),
      [&](const MovieDataPtr&) {
        log.push_back("first");
        // Both other loads are due in this same poll, so the queue has to check each one again
        // just before reporting it.
        queue.cancel(later);
        victim.reset();
        // A load started by a callback waits for the next poll; otherwise one that keeps starting
        // loads could hold a poll forever.
        queue.loadMovie(
            "m.movie", owner.lifeToken(),
            [&](const MovieDataPtr&) { log.push_back("started by first"); }, logError());
        EXPECT_EQ(queue.poll(), 0);  // a poll from inside a callback delivers nothing
      },
      logError());
  later = queue.loadMovie(
      "m.movie", owner.lifeToken(), [&](const MovieDataPtr&) { log.push_back("cancelled"); },
      logError());
  queue.loadMovie(
      "m.movie", victim->lifeToken(), [&](const MovieDataPtr&) { log.push_back("victim"); },
      logError());
  queue.poll();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  queue.poll();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "started by first"}));
}

TEST_F(LoadQueueTest, AThrowingCallbackEndsOnlyItselfAndGoesToTheHandler) {
  Owner owner;
  std::vector<std::string> uncaught;
  const auto boom = [](const auto&) { throw std::runtime_error("boom"); };
  const auto fine = [&](const auto&) { log.push_back("fine"); };
  queue.loadMovie("m.movie", owner.lifeToken(), boom, logError());
  queue.loadMovie("m.movie", owner.lifeToken(), fine, logError());
  // With no error callback, the load's own error is treated like an uncaught exception.
  queue.loadMovie("bad.movie", owner.lifeToken(), fine, nullptr);  // no one listens for errors
  // Without a handler the first exception comes out of poll, after every load has reported.
  EXPECT_THROW(queue.poll(), std::runtime_error);
  // The load after the throwing one was still reported.
  EXPECT_EQ(log, (std::vector<std::string>{"fine"}));

  // With a handler set, poll() no longer throws. Each exception is handed over as it occurs, and
  // it must be rethrown here to read its message.
  queue.setUncaughtHandler([&](const std::exception_ptr& e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& error) {
      uncaught.emplace_back(error.what());
    }
  });
  queue.loadMovie("m.movie", owner.lifeToken(), boom, logError());
  queue.loadMovie("bad.movie", owner.lifeToken(), fine, nullptr);
  queue.loadMovie("m.movie", owner.lifeToken(), fine, logError());
  // Loads that ended in an exception count as reported too.
  EXPECT_EQ(queue.poll(), 3);
  ASSERT_EQ(uncaught.size(), 2U);
  EXPECT_EQ(uncaught[0], "boom");
  // The message gives file and line together, as in "bad.movie:2".
  EXPECT_NE(uncaught[1].find("bad.movie:2"), std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"fine", "fine"}));
}

TEST_F(LoadQueueTest, ManyPicturesInOnePollDecodeSideBySideAndReportInOrder) {
  for (int i = 0; i < 9; ++i) {
    // Each picture has its own width, 40 to 48, so the log shows which one was reported when.
    assets.writeBytes("layers/" + std::to_string(i) + ".webp",
                      testing::encodeWebp(40 + i, 30, testing::solid(40 + i, 30, 0, 0, 0, 255)));
  }
  assets.write("layers/broken.webp", "RIFF\x10\0\0\0WEBPVP8 cut");
  // Decoding may finish in any order, but the reports must not. The callbacks fill log and kept
  // without a lock, so they have to run one at a time.
  queue.setDecodeThreads(3);
  std::vector<ImagePtr> kept;
  for (int i = 0; i < 9; ++i) {
    // The broken file goes in just before picture 4. Its error is therefore log[4], picture 4 with
    // width 44 moves to log[5], and the last one lands in log[9].
    if (i == 4) {
      queue.loadImage(
          "layers/broken.webp", {}, [&](const ImagePtr&) { log.push_back("??"); }, logError());
    }
    queue.loadImage(
        "layers/" + std::to_string(i) + ".webp", {},
        [&](const ImagePtr& image) {
          kept.push_back(image);
          log.push_back(std::to_string(image->width()));
        },
        logError());
  }
  EXPECT_EQ(queue.poll(), 10);
  ASSERT_EQ(log.size(), 10U);
  EXPECT_EQ(log[0], "40");
  EXPECT_NE(log[4].find("error layers/broken.webp"), std::string::npos) << log[4];
  EXPECT_EQ(log[5], "44");
  EXPECT_EQ(log[9], "48");
  // collect() returns how many pictures are still in use. Without kept, they would have been freed
  // after their callbacks.
  EXPECT_EQ(images.collect(), 9U);  // the good ones, held here
}

TEST_F(LoadQueueTest, PicturesAreSharedAndFreedWithTheirLastUser) {
  ImagePtr first;
  ImagePtr second;
  queue.loadImage(
      "p.png", {}, [&](const ImagePtr& i) { first = i; }, logError());
  // Another spelling of the same path must lead to the same cache entry.
  queue.loadImage(
      "./p.png", {}, [&](const ImagePtr& i) { second = i; }, logError());
  queue.poll();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);  // decoded once
  EXPECT_EQ(images.find("p.png"), first);
  const auto id = first->id();
  first.reset();
  // The second pointer still holds the picture; the cache by itself would not.
  EXPECT_TRUE(images.find("p.png"));
  second.reset();
  EXPECT_FALSE(images.find("p.png"));  // freed with its last user, before any collection
  // The entry of a freed picture stays in the count until collect() clears it out.
  EXPECT_EQ(images.size(), 1U);
  EXPECT_EQ(images.collect(), 0U);
  EXPECT_EQ(images.size(), 0U);
  // The pointer from get() is a temporary, so this picture is freed again at the end of the
  // statement, and the last collect() finds none in use.
  EXPECT_NE(images.get("p.png")->id(), id);  // decoded again when asked again
  // Asked directly, the cache throws, as there is no callback to take the error.
  EXPECT_THROW((void)images.get("none.png"), LoadError);
  EXPECT_EQ(images.collect(), 0U);
}

}  // namespace
}  // namespace umbrakor::runtime
