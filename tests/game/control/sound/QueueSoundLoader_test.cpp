/*
 * Starts three loads through a real load queue on a headless host: an existing file, a missing
 * one, and one that is cancelled before it can finish. Results arrive from the queue's poll, not
 * from load itself, so the test checks the state on both sides of the poll.
 */
#include "game/control/sound/QueueSoundLoader.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "platform/HeadlessHost.h"
#include "platform/RuntimeSession.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {
namespace {

TEST(QueueSoundLoader, DecodesTheGamesSoundPathsAndReportsFailures) {
  platform::HeadlessOptions options;
  options.assets = testing::sourceDir() / "assets";
  platform::HeadlessHost host(options);
  platform::RuntimeSession session(host, false);
  runtime::LoadQueue queue(session.movies(), session.images());
  QueueSoundLoader loader(queue);
  runtime::LifetimeOwner owner;
  runtime::SoundPtr loaded;
  std::vector<std::string> errors;
  const auto fail = [&](int, const std::string& kind, const std::string& reason) {
    errors.push_back(kind + " " + reason);
  };
  loader.load(
      "assets/sound/zasobnik.mp3", owner.lifeToken(),
      [&](const runtime::SoundPtr& sound) { loaded = sound; }, fail);
  loader.load(
      "assets/sound/none.mp3", owner.lifeToken(), [](const runtime::SoundPtr&) {}, fail);
  const auto cancelled = loader.load(
      "assets/sound/zasobnik.mp3", owner.lifeToken(),
      [&](const runtime::SoundPtr&) { errors.emplace_back("late"); }, fail);
  // Cancelling before the poll must silence both callbacks; otherwise "late" or a second failure
  // would join errors and break the count of one below.
  loader.cancel(cancelled);
  EXPECT_FALSE(loaded) << "never inside the call that starts it";
  queue.poll();
  ASSERT_TRUE(loaded) << (errors.empty() ? "" : errors[0]);
  EXPECT_GT(loaded->frames(), 0U);
  ASSERT_EQ(errors.size(), 1U);
  // A search from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(errors[0].rfind("ioError", 0), 0U);
}

}  // namespace
}  // namespace umbrakor::game
