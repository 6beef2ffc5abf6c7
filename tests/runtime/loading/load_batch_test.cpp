/*
 * Checks that a LoadBatch gathers several named loads and reports a single completion from inside
 * the queue's poll. A test adds loads, starts the batch with an owner's life token and polls the
 * queue. Failed loads do not hold the completion back; they are listed in errors(). A cancelled or
 * destroyed batch, or one whose owner has died, must not report at all.
 */
#include <gtest/gtest.h>

#include "runtime/loading/AssetsFixture.h"
#include "runtime/loading/LoadBatch.h"

namespace umbrakor::runtime {
namespace {

// Adds nothing to its base; the tests just need an object whose end they can choose.
class Owner : public LifetimeOwner {};

class LoadBatchTest : public ::testing::Test {
 protected:
  LoadBatchTest() {
    assets.write("external/03/lamp.movie", "<movie><symbol name=\"lamp\"/></movie>");
    assets.writeBytes("cutscene/door.png",
                      testing::encodePng(4, 4, testing::solid(4, 4, 9, 9, 9, 255)));
    assets.write("sound/03/drip.mp3", std::string_view("ID3\x04\0\0\0\0\0\0", 10));
    assets.write("config/screens.xml", "<screens/>");
  }

  std::unique_ptr<LoadBatch> screenBatch() {
    auto batch = std::make_unique<LoadBatch>(queue);
    batch->add("lamp", LoadBatch::Kind::Movie, "external/03/lamp.movie");
    batch->add("door", LoadBatch::Kind::Image, "cutscene/door.png");
    batch->add("drip", LoadBatch::Kind::Sound, "sound/03/drip.mp3");
    batch->add("screens", LoadBatch::Kind::Document, "config/screens.xml");
    // The constructor writes no such file, so every batch made here has one load that fails.
    batch->add("ghost", LoadBatch::Kind::Movie, "external/03/ghost.movie");
    return batch;
  }

  // Members are built in the order declared: the folder first, then the loader and cache that take
  // its path, then the queue that takes both.
  testing::TempAssets assets;
  MovieLoader movies{AssetPaths(assets.root())};
  ImageCache images{AssetPaths(assets.root())};
  LoadQueue queue{movies, images};
  Owner owner;
  int done = 0;
};

TEST_F(LoadBatchTest, CompletesOnceAfterEveryLoadWithAssetsByName) {
  const auto batch = screenBatch();
  batch->start(owner.lifeToken(), [&](LoadBatch& b) {
    ++done;
    EXPECT_TRUE(b.finished());
  });
  // A second start is ignored, and its callback must not replace the first.
  batch->start(owner.lifeToken(), [&](LoadBatch&) { ADD_FAILURE() << "started twice"; });
  // Nothing is reported from inside start(), so a caller can finish its own setup before the
  // callback comes.
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(batch->finished());
  queue.poll();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(batch->movie("lamp")->symbols.count("lamp"), 1U);
  EXPECT_EQ(batch->image("door")->width(), 4);
  EXPECT_EQ(batch->sound("drip")->size(), 10U);
  EXPECT_STREQ(batch->document("screens")->root().name(), "screens");
  // A failed load leaves an empty pointer under its name while the other four assets stay usable.
  EXPECT_FALSE(batch->movie("ghost"));
  EXPECT_FALSE(batch->image("lamp"));  // a name asked for as the wrong kind
  EXPECT_FALSE(batch->movie("unknown"));
  ASSERT_EQ(batch->errors().size(), 1U);
  EXPECT_EQ(batch->errors()[0].file(), "external/03/ghost.movie");
  // Another poll must not bring the completion again.
  queue.poll();
  EXPECT_EQ(done, 1);
}

TEST_F(LoadBatchTest, AnEmptyBatchStillCompletesInThePollAfter) {
  LoadBatch batch(queue);
  batch.start(owner.lifeToken(), [&](LoadBatch&) { ++done; });
  // Even with nothing to wait for, the completion does not come from inside start().
  EXPECT_EQ(done, 0);
  queue.poll();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(batch.finished());
}

TEST_F(LoadBatchTest, NoCompletionWhenCancelledDestroyedOrOrphaned) {
  auto cancelled = screenBatch();
  cancelled->start(owner.lifeToken(), [&](LoadBatch&) { ++done; });
  cancelled->cancel();
  auto destroyed = screenBatch();
  destroyed->start(owner.lifeToken(), [&](LoadBatch&) { ++done; });
  // The batch goes while its loads are still queued, so the queue must not report to it any more.
  destroyed.reset();
  auto shortLived = std::make_unique<Owner>();
  auto orphaned = screenBatch();
  orphaned->start(shortLived->lifeToken(), [&](LoadBatch&) { ++done; });
  // Here the batch itself stays alive; the dead owner alone is enough to silence it.
  shortLived.reset();
  queue.poll();
  queue.poll();
  EXPECT_EQ(done, 0);
}

TEST_F(LoadBatchTest, TheCompletionMayDestroyItsOwnBatch) {
  auto batch = screenBatch();
  batch->start(owner.lifeToken(), [&](LoadBatch& b) {
    EXPECT_EQ(&b, batch.get());
    // The batch is destroyed in the middle of its own call, so it must not touch its members once
    // the callback returns. The line after this still uses the lambda's captures, so the callable
    // has to outlive the batch too.
    batch.reset();
    ++done;
  });
  queue.poll();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(batch);
}

}  // namespace
}  // namespace umbrakor::runtime
