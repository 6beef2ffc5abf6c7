/*
 * Drives a Mixer by hand on one thread, so every result depends on the order of calls and not on
 * timing. A test plays generated sounds, calls output.pull(n) as the device would to mix n frames,
 * and checks the interleaved samples it gets back. mixer.poll() is the game thread's half: it runs
 * completions and gives finished voices back, so most endings need a pull first and then a poll.
 * Without an open device there is nothing to pull, and poll() moves playback on from the clock the
 * test supplies in seconds.
 */
#include "runtime/audio/Mixer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AudioTestSupport.h"

namespace umbrakor::runtime {
namespace {

using testing::FakeOutput;

// Every frame holds the same pair of values, so an output sample shows the gain directly, wherever
// playback has got to.
SoundPtr constantSound(std::size_t frames, float left, float right) {
  std::vector<float> samples(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i * 2] = left;
    samples[i * 2 + 1] = right;
  }
  return std::make_shared<const Sound>(std::move(samples));
}

// Member order matters: the mixer uses the output and its lambda reads the clock, so both are
// declared before it and destroyed after it.
struct MixerTest : ::testing::Test {
  double clock = 0;
  FakeOutput output;
  Mixer mixer{output, [this] { return clock; }};
};

// Pan only lowers the far side. At -0.5 the right sample is 0.5 * (1 - 0.5) = 0.25 while the left
// stays at 0.5.
TEST_F(MixerTest, VolumePanAndMasterScaleTheMix) {
  const auto sound = constantSound(100000, 0.5f, 0.5f);
  const struct {
    SoundTransform transform;
    float master;
    float left, right;
  } cases[] = {
      {{1.0f, 0.0f}, 1.0f, 0.5f, 0.5f},   {{0.5f, 0.0f}, 1.0f, 0.25f, 0.25f},
      {{1.0f, 0.0f}, 0.5f, 0.25f, 0.25f}, {{1.0f, 1.0f}, 1.0f, 0.0f, 0.5f},
      {{1.0f, -0.5f}, 1.0f, 0.5f, 0.25f}, {{0.0f, 0.0f}, 1.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.transform.volume << " pan " << c.transform.pan);
    mixer.setMasterVolume(c.master);
    const auto channel = mixer.play(sound, 0, 1, c.transform);
    ASSERT_TRUE(channel);
    // The very first sample is checked, so a new sound must start at its own gain and not ramp up
    // to it. Index 511 is the right sample of frame 255, the last one pulled.
    const auto out = output.pull(256);
    EXPECT_FLOAT_EQ(out[0], c.left);
    EXPECT_FLOAT_EQ(out[511], c.right);
    // Stop, pull and poll together clear the voice, so that the next case does not hear this one
    // added to its own.
    channel->stop();
    (void)output.pull(16);
    mixer.poll();
  }
}

TEST_F(MixerTest, AVolumeChangeRampsOverOneBlockThenHolds) {
  // The first pull plays at full volume and gives the ramp a level to come down from.
  const auto channel = mixer.play(constantSound(100000, 1.0f, 1.0f));
  (void)output.pull(100);
  channel->setTransform({0.0f, 0.0f});
  const auto ramp = output.pull(100);
  EXPECT_FLOAT_EQ(ramp[0], 1.0f);
  // Index 100 is the left sample of frame 50 of 100. Frame 99 is still above zero, so silence is
  // reached only with the next block.
  EXPECT_NEAR(ramp[100], 0.5f, 0.01f);  // halfway through the block
  EXPECT_GT(ramp[198], 0.0f);
  const auto after = output.pull(100);
  EXPECT_FLOAT_EQ(after[0], 0.0f);
  EXPECT_FLOAT_EQ(after[199], 0.0f);
}

// Left adds up to 1.5 and is cut to 1.0; right adds up to -0.5, which is in range and passes
// unchanged.
TEST_F(MixerTest, SoundsAddAndTheSumIsClipped) {
  (void)mixer.play(constantSound(1000, 0.75f, -0.25f));
  (void)mixer.play(constantSound(1000, 0.75f, -0.25f));
  const auto out = output.pull(64);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST_F(MixerTest, LoopsStartAgainAtTheOffsetAndCompleteOnceOnTheGameThread) {
  // Frames hold their own index so the output shows where playback is.
  std::vector<float> ramp(2000);
  for (std::size_t i = 0; i < 1000; ++i)
    ramp[i * 2] = ramp[i * 2 + 1] = static_cast<float>(i) / 1000;
  const auto sound = std::make_shared<const Sound>(std::move(ramp));
  const double startMs = 500 * 1000.0 / kSampleRate;  // frame 500
  // Three passes of frames 500 to 999 make 1500 frames. The first pull takes 600 of them, which
  // leaves 900.
  const auto channel = mixer.play(sound, startMs, 3);
  int completions = 0;
  channel->setOnComplete([&] { ++completions; });

  const auto first = output.pull(600);
  EXPECT_FLOAT_EQ(first[0], 0.5f);
  EXPECT_FLOAT_EQ(first[998], 0.999f);  // frame 999, the last of the first pass
  EXPECT_FLOAT_EQ(first[1000], 0.5f);   // and straight back to frame 500
  mixer.poll();
  EXPECT_TRUE(channel->playing());
  // 500 frames end the first pass and 100 more run on from frame 500. The source frame reached and
  // the number of frames played are therefore both 600 here.
  EXPECT_NEAR(channel->position(), 600 * 1000.0 / kSampleRate, 1e-9);

  const auto rest = output.pull(2000);  // 900 frames remain, then silence
  EXPECT_FLOAT_EQ(rest[2UL * 899], 0.999f);
  EXPECT_FLOAT_EQ(rest[2UL * 900], 0.0f);
  EXPECT_EQ(completions, 0) << "completions arrive in poll(), never on the device thread";
  mixer.poll();
  // The second poll shows that a completion already delivered is not delivered again.
  mixer.poll();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(mixer.activeChannels(), 0U);
}

TEST_F(MixerTest, StoppedOrOwnerlessChannelsDoNotComplete) {
  int completions = 0;
  const auto stopped = mixer.play(constantSound(100, 1, 1));
  stopped->setOnComplete([&] { ++completions; });
  stopped->stop();
  EXPECT_FALSE(stopped->playing());

  auto owner = std::make_unique<LifetimeOwner>();
  const auto orphaned = mixer.play(constantSound(100, 1, 1));
  // The life token ties the callback to its owner, not to the sound. The owner is gone before the
  // poll, so the channel plays out and ends without calling back.
  orphaned->setOnComplete([&] { ++completions; }, owner->lifeToken());
  owner.reset();

  const auto out = output.pull(200);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "only the orphaned one is heard";
  mixer.poll();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(orphaned->playing());
}

TEST_F(MixerTest, ACompletionMayStartTheNextSoundAndItsErrorIsReported) {
  const auto sound = constantSound(10, 1, 1);
  SoundChannelPtr next;
  const auto first = mixer.play(sound);
  // Starting a sound here re-enters the mixer while poll() is delivering completions. The throw
  // comes after the assignment, so both the new channel and the error can be checked.
  first->setOnComplete([&] {
    next = mixer.play(sound);
    throw std::runtime_error("from a completion");
  });
  std::vector<std::string> errors;
  mixer.setErrorHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.emplace_back(ex.what());
    }
  });
  (void)output.pull(64);
  mixer.poll();
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->playing());
  EXPECT_EQ(errors, std::vector<std::string>{"from a completion"});
}

TEST_F(MixerTest, EveryVoiceTakenGivesNullUntilOneIsFree) {
  const auto sound = constantSound(100000, 0, 0);
  std::vector<SoundChannelPtr> channels;
  for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) channels.push_back(mixer.play(sound));
  EXPECT_EQ(mixer.play(sound), nullptr);
  // A stopped voice stays taken until the device has mixed another block and poll() has collected
  // it, hence the second null.
  channels[3]->stop();
  EXPECT_EQ(mixer.play(sound), nullptr) << "the device has not let go of it yet";
  (void)output.pull(16);
  mixer.poll();
  const auto again = mixer.play(sound);
  ASSERT_TRUE(again);
  EXPECT_FALSE(channels[3]->playing()) << "an old handle does not control the reused voice";
  // The old handle must have lost its hold on the voice, or these calls would silence the sound
  // that now uses it.
  channels[3]->setTransform({0.0f, 0.0f});
  channels[3]->stop();
  EXPECT_TRUE(again->playing());
}

TEST(MixerSilent, WithoutADevicePlaysOnByTheClockAndCompletes) {
  // Starting at 10 and not 0 shows that time counts from when the sound began; otherwise the first
  // poll would already end it.
  double clock = 10.0;
  FakeOutput none(false);
  Mixer mixer(none, [&] { return clock; });
  EXPECT_FALSE(mixer.hasDevice());
  const auto channel = mixer.play(constantSound(44100, 1, 1));  // one second
  bool completed = false;
  channel->setOnComplete([&] { completed = true; });
  clock += 0.5;
  mixer.poll();
  // Position is in milliseconds and may be off by up to 1024 frames, about 23 ms.
  EXPECT_NEAR(channel->position(), 500.0, 1000.0 * 1024 / kSampleRate);
  EXPECT_FALSE(completed);
  clock += 0.6;
  mixer.poll();
  EXPECT_TRUE(completed);
  EXPECT_FALSE(channel->playing());
}

TEST_F(MixerTest, ALostDevicePlaysOnInSilenceFromThatMoment) {
  const auto channel = mixer.play(constantSound(44100, 1, 1));
  clock += 5.0;  // time with a device that did not ask for samples: nothing was heard
  mixer.poll();
  EXPECT_TRUE(channel->playing());
  // The five seconds before this must not count, or the one-second sound would be over at the next
  // poll. Half a second later the position is near 500 ms, and at 1.1 s it has ended.
  output.close();
  EXPECT_FALSE(mixer.hasDevice());
  clock += 0.5;
  mixer.poll();
  EXPECT_TRUE(channel->playing());
  EXPECT_NEAR(channel->position(), 500.0, 1000.0 * 1024 / kSampleRate);
  clock += 0.6;
  mixer.poll();
  EXPECT_FALSE(channel->playing());
}

// A handle may outlive its mixer, so its methods must not reach into the destroyed object.
TEST_F(MixerTest, OutlivedChannelsAreInert) {
  SoundChannelPtr channel;
  {
    FakeOutput other;
    Mixer shortLived(other, [] { return 0.0; });
    channel = shortLived.play(constantSound(1000, 1, 1));
  }
  EXPECT_FALSE(channel->playing());
  channel->setTransform({0.5f, 0.0f});
  channel->stop();
}

}  // namespace
}  // namespace umbrakor::runtime
