/*
 * Plays generated streams through a Mixer and checks what a hand-driven output hears. play() and
 * poll() stand for the game thread, where the fill function is called to queue blocks ahead;
 * pull() stands for the device thread, which only uses up what is queued. Tests therefore
 * alternate pull() and poll(). The sources produce numbered frames or a known tone, so a lost,
 * repeated or misplaced frame can be seen in the output.
 */
#include "runtime/audio/GeneratedStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestSupport.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Mp3Decoder.h"

namespace umbrakor::runtime {
namespace {

using testing::FakeOutput;

// A stream of consecutive numbers, so the output shows any lost or repeated frame.
struct Counter {
  int next = 0;
  int calls = 0;
  int stopAfter = -1;  // frames; -1 never
  // While this points to a true flag a mix is running and a call counts as a failure; null turns
  // the check off.
  bool* inMix = nullptr;
  int operator()(std::span<float> out, int frames) {
    ++calls;
    EXPECT_FALSE(inMix && *inMix) << "asked for samples on the device thread";
    int n = frames;
    // With stopAfter 5000 and blocks of 4096, the first call gives 4096 frames and the second 904.
    // The clamp keeps the count from going below zero once the end is reached.
    if (stopAfter >= 0) n = std::clamp(stopAfter - next, 0, frames);
    for (int i = 0; i < n; ++i) {
      out[static_cast<std::size_t>(i) * 2] = static_cast<float>(next);
      out[static_cast<std::size_t>(i) * 2 + 1] = static_cast<float>(next);
      ++next;
    }
    // Returning fewer frames than asked for tells the mixer that the stream is over.
    return n;
  }
};

TEST(GeneratedStream, FilledAheadOnTheGameThreadAndPlayedWithoutASeam) {
  FakeOutput output;
  Mixer mixer(output, [] { return 0.0; });
  // A power of two only shifts the exponent of a float, so multiplying by it later brings each
  // count back exactly.
  mixer.setMasterVolume(1.0f / 1048576);  // keeps the counts inside the clip range
  bool inMix = false;
  Counter counter;
  counter.inMix = &inMix;
  // The counter is shared, so copies of the callable advance one count and the test can read it
  // from outside.
  auto state = std::make_shared<Counter>(counter);
  const auto channel = mixer.play(GeneratedStream{
      [state](std::span<float> out, int frames) { return (*state)(out, frames); }, 4096, {}});
  ASSERT_TRUE(channel);
  EXPECT_EQ(state->next, 3 * 4096) << "three blocks queued before the first mix";

  std::vector<float> heard;
  for (int frame = 0; frame < 40; ++frame) {
    inMix = true;
    // Pulls grow from 1000 to 2443 frames, so block borders fall at changing places inside them,
    // yet each pull stays well below the 12288 frames queued.
    const auto out = output.pull(1000 + frame * 37);  // uneven device blocks
    inMix = false;
    heard.insert(heard.end(), out.begin(), out.end());
    mixer.poll();
  }
  // Samples are interleaved left and right, so frame i is at i * 2, and with nothing lost or
  // repeated its value is i.
  for (std::size_t i = 0; i < heard.size() / 2; ++i) {
    ASSERT_FLOAT_EQ(heard[i * 2] * 1048576, static_cast<float>(i)) << "frame " << i;
  }
  EXPECT_NEAR(channel->position(), static_cast<double>(heard.size()) / 2 * 1000.0 / kSampleRate,
              1e-6);
}

TEST(GeneratedStream, AShortBlockEndsItAndItCompletes) {
  FakeOutput output;
  Mixer mixer(output, [] { return 0.0; });
  mixer.setMasterVolume(1.0f / 65536);
  auto state = std::make_shared<Counter>();
  state->stopAfter = 5000;
  const auto channel = mixer.play(
      GeneratedStream{[state](std::span<float> out, int n) { return (*state)(out, n); }, 4096, {}});
  bool completed = false;
  channel->setOnComplete([&] { completed = true; });
  // Longer than the 5000 frames there are, so the same buffer shows the last frame, 4999, and the
  // silence after it.
  const auto out = output.pull(6000);
  EXPECT_FLOAT_EQ(out[2UL * 4999] * 65536, 4999.0f);
  EXPECT_FLOAT_EQ(out[2UL * 5000], 0.0f);
  (void)output.pull(16);
  mixer.poll();
  EXPECT_TRUE(completed);
  // The short second block must be the last request; a third call would mean the mixer asked again
  // after the end.
  EXPECT_EQ(state->calls, 2);
}

TEST(GeneratedStream, LapsesWithItsOwnerAndAThrowingFillEndsOnlyItself) {
  FakeOutput output;
  Mixer mixer(output, [] { return 0.0; });
  std::vector<std::exception_ptr> errors;
  mixer.setErrorHandler([&](std::exception_ptr e) { errors.push_back(e); });
  auto owner = std::make_unique<LifetimeOwner>();
  int ownedCalls = 0;
  // Counts the requests and claims full blocks without writing samples, as only the calls matter
  // here.
  const auto owned = mixer.play(GeneratedStream{[&](std::span<float>, int n) {
                                                  ++ownedCalls;
                                                  return n;
                                                },
                                                1024, owner->lifeToken()});
  const auto throwing = mixer.play(GeneratedStream{
      [](std::span<float>, int) -> int { throw std::runtime_error("fill"); }, 1024, {}});
  // The first fill runs inside play(), so its exception has already reached the handler, and
  // play() still returned a channel.
  EXPECT_EQ(errors.size(), 1U);
  // Ends the life token given to the stream, after which its fill function must not be called
  // again.
  owner.reset();
  const int callsBefore = ownedCalls;
  // Enough rounds to run through whatever was queued before the owner went, so that both channels
  // can come to an end.
  for (int i = 0; i < 20; ++i) {
    (void)output.pull(1024);
    mixer.poll();
  }
  EXPECT_EQ(ownedCalls, callsBefore);
  EXPECT_FALSE(owned->playing());
  EXPECT_FALSE(throwing->playing());
}

// The game's gapless loop: frames [2257, 2257 + N) of the decoded sound over and over, with
// N = int(length in ms * 44.1 - 1152) - 2257, handed out in blocks of 4096 frames.
std::vector<float> loopThroughMixer(const SoundPtr& sound, int loopFrames, int totalFrames) {
  FakeOutput output;
  Mixer mixer(output, [] { return 0.0; });
  // Shared so that the place in the loop survives any copying of the callable.
  auto position = std::make_shared<int>(0);
  (void)mixer.play(GeneratedStream{[sound, loopFrames, position](std::span<float> out, int n) {
                                     for (int i = 0; i < n; ++i) {
                                       const auto from = sound->frameSpan(
                                           2257 + static_cast<std::size_t>(*position), 1);
                                       out[static_cast<std::size_t>(i) * 2] = from[0];
                                       out[static_cast<std::size_t>(i) * 2 + 1] = from[1];
                                       // Wraps after the last frame of the loop, which may fall in
                                       // the middle of a block.
                                       if (++*position == loopFrames) *position = 0;
                                     }
                                     return n;
                                   },
                                   4096,
                                   {}});
  std::vector<float> heard;
  // Pulls are 512 frames each, so up to 511 frames more than asked for may be returned.
  while (static_cast<int>(heard.size() / 2) < totalFrames) {
    const auto out = output.pull(512);
    heard.insert(heard.end(), out.begin(), out.end());
    mixer.poll();
  }
  return heard;
}

// How far the loop strays from the ideal endless tone over `radius` frames after `at`.
float largestError(const std::vector<float>& heard, int at, int radius, int period) {
  float error = 0;
  for (int t = at; t < at + radius; ++t) {
    // The ideal keeps its own period whatever loop length was played. A loop 10 frames short is
    // thus 10 frames ahead of the ideal after the first seam and 20 after the second.
    const auto ideal = static_cast<float>(testing::loopingToneAt(period, t % period));
    error = std::max(error, std::fabs(heard[static_cast<std::size_t>(t) * 2] - ideal));
  }
  return error;
}

TEST(GeneratedStream, LoopOfTheDecodedMp3HasNoJumpAtTheSeam) {
  // This is 46080 - 2257 = 43823 frames. The length formula below gives the same number when the
  // decoded sound is 47232 frames long: 47232 - 1152 - 2257 = 43823.
  constexpr int kLoop = 1152 * 40 - 2257;
  auto bytes = testing::encodeWithLame(testing::loopingTone(kLoop), "seam");
  // Without a working lame the stored recording is used instead; it has to satisfy the same length
  // check.
  if (!bytes) bytes = testing::readBytes(testing::fixtureDir() / "tone_loop.mp3");
  const SoundPtr sound = Mp3Decoder::decode(*bytes, "tone_loop.mp3");
  const int n = static_cast<int>(sound->lengthMs() * 44100 / 1000 - 1152) - 2257;
  ASSERT_EQ(n, kLoop);

  // Away from any seam the heard tone differs from the ideal by the codec's own error; across a
  // right seam it must not differ more, while a loop a few frames off is plainly wrong.
  const auto right = loopThroughMixer(sound, n, 3 * kLoop);
  // Measured over 2000 frames from the middle of the first pass, far from either end of the loop.
  const float codecError = largestError(right, kLoop / 2, 2000, kLoop);
  // The limits at the seams are multiples of this error, so it must be small itself for them to
  // mean anything.
  EXPECT_LT(codecError, 0.05f);
  const struct {
    int loopFrames;
    bool seamless;
  } cases[] = {{n, true}, {n - 10, false}, {n + 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loopFrames);
    const auto heard = loopThroughMixer(sound, c.loopFrames, 3 * kLoop);
    for (int seam = 1; seam <= 2; ++seam) {
      // The window reaches from 200 frames before the seam to 200 after it, so it takes in the
      // jump itself and the shifted tone that follows.
      const float error = largestError(heard, seam * c.loopFrames - 200, 400, kLoop);
      if (c.seamless) {
        EXPECT_LT(error, codecError * 1.5f) << "seam " << seam;
      } else {
        EXPECT_GT(error, codecError * 3) << "seam " << seam;
      }
    }
  }
}

}  // namespace
}  // namespace umbrakor::runtime
