/*
 * Runs the sound controller against a loader that finishes only on request and an output that
 * mixes only when pulled, so each test decides when a load ends and when time passes. A play
 * request reaches the loader as a path with callbacks; completing it hands the sound to its track,
 * which plays through the mixer. Tests then read the track's state, fade and channel volume. Fades
 * advance only through the fixture's frame stepping, and one test at the end sends a real file
 * through decoder and mixer.
 */
#include "game/control/sound/SoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/GameFixture.h"
#include "game/control/sound/SoundParams.h"
#include "game/events/GameDispatcher.h"
#include "game/model/LanguageModel.h"
#include "game/utils/Logger.h"
#include "platform/HeadlessHost.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Mp3Decoder.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {
namespace {

/// Loads complete or fail only when the test says so.
class ManualLoader : public SoundLoader {
 public:
  struct Request {
    std::string path;
    runtime::LifeToken owner;
    Done done;
    Failed failed;
    bool cancelled = false;
  };
  LoadId load(const std::string& path, const runtime::LifeToken& owner, Done done,
              Failed failed) override {
    // The index serves as the load id, so requests stay in the vector even after they complete or
    // are cancelled.
    requests.push_back({path, owner, std::move(done), std::move(failed)});
    return requests.size() - 1;
  }
  void cancel(LoadId id) override { requests.at(id).cancelled = true; }
  /// Completes every open request with the sound.
  void completeAll(const runtime::SoundPtr& sound) {
    // Starts at the first request not handled by an earlier call, so no callback runs twice.
    // Cancelled requests and those whose owner has died are passed over for good.
    for (std::size_t i = completed; i < requests.size(); ++i) {
      auto& r = requests[i];
      if (!r.cancelled && runtime::alive(r.owner)) r.done(sound);
    }
    completed = requests.size();
  }
  std::vector<Request> requests;
  std::size_t completed = 0;
};

/// A sound output whose mixing the test drives by hand.
class HandOutput : public runtime::AudioOutput {
 public:
  bool open(int rate, runtime::AudioMixCallback mix) override {
    rate_ = rate;
    mix_ = std::move(mix);
    return true;
  }
  void close() override { mix_ = nullptr; }
  [[nodiscard]] bool isOpen() const override { return static_cast<bool>(mix_); }
  [[nodiscard]] int sampleRate() const override { return rate_; }
  void lock() override {}
  void unlock() override {}
  // Asks the mixer for interleaved stereo, two floats per frame. The output must be open: calling
  // an empty callback throws.
  std::vector<float> pull(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mix_(out.data(), frames);
    return out;
  }

 private:
  int rate_ = 0;
  runtime::AudioMixCallback mix_;
};

// Builds a ramp from 0 towards 1 at 44.1 frames per millisecond, equal on both channels. Each
// sample therefore tells its own frame: in a 2000 ms sound of 88200 frames, frame 22050 holds
// 0.25.
runtime::SoundPtr tone(double ms) {
  const auto frames = static_cast<std::size_t>(ms * 44.1);
  std::vector<float> samples(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[2 * i] = samples[2 * i + 1] = static_cast<float>(i) / static_cast<float>(frames);
  }
  return std::make_shared<runtime::Sound>(std::move(samples));
}

// A sound's volume multiplies its group's, so zasobnik plays at 0.5 * 0.8 = 0.4, whereas multi on
// a sound replaces the group's value. The music group has no multi attribute, which makes its
// sounds take turns.
const char* kCatalogue = R"(<sounds url="assets/sound/">
  <group name="default" url="" multi="true" volume="0.8">
    <sound name="zasobnik" volume="0.5"/>
    <sound name="interface_sound_down" multi="false" volume="0.5"/>
    <sound name="picked" url="a.mp3, b.mp3"/>
  </group>
  <group name="1" url="castle/" multi="true" repeat="true">
    <sound name="once" repeat="false"/>
    <sound name="fade_loop" tween="true" tweenTime="1"/>
    <sound name="gapless" exactLoops="true"/>
    <sound name="short_gapless" exactLoops="true"/>
  </group>
  <group name="music" url="music/" tween="true" tweenTime="1" repeat="true">
    <sound name="a"/>
    <sound name="b"/>
  </group>
  <group name="nofolder">
    <sound name="x"/>
  </group>
</sounds>)";

class Sounds : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<runtime::Stage>(host);
    catalogue.load_string(kCatalogue);
    // The fixed random number makes the choice from a file list repeatable: 0.99 lands on the last
    // entry.
    sounds = std::make_unique<SoundController>(
        SoundTrack::Services{&mixer, &loader, [] { return 0.99; }});
    sounds->init(catalogue.child("sounds"));
  }
  void TearDown() override {
    // The controller goes first, while the dispatcher, the mixer and the loader it works with
    // still exist.
    sounds.reset();
    GameDispatcher::destroyForTests();
    LanguageModel::destroyForTests();
    Logger::resetForTests();
  }
  /// Game time passes: tweens step, loads may complete.
  void frames(int count) {
    // Thirty rounds make one second. The clock moves before the step and the poll, so both see the
    // new time; 40 rounds, about 1.33 seconds, outlast the one-second fades in the catalogue.
    for (int i = 0; i < count; ++i) {
      host.wait(1.0 / 30);
      stage->step();
      mixer.poll();
    }
  }
  int playing() const {
    return static_cast<int>(std::count_if(
        sounds->tracks().begin(), sounds->tracks().end(),
        [](const auto& t) { return t->state() == SoundParams::TRACK_STATE_PLAYING; }));
  }
  // Needs a handle from an accepted request, since a refused one is null and must not be
  // dereferenced. The reference cast throws if the track is of another class.
  SoundTrack& track(const std::shared_ptr<ISoundTrack>& t) { return dynamic_cast<SoundTrack&>(*t); }

  // Declared first so that it is built before the stage and the mixer and destroyed after them.
  runtime::RuntimeScope scope;
  platform::HeadlessHost host{platform::HeadlessOptions{}};
  std::shared_ptr<runtime::Stage> stage;
  HandOutput output;
  // Keeps a reference to the output and reads the host's clock, so both must be declared above it.
  runtime::Mixer mixer{output, [this] { return host.now(); }};
  ManualLoader loader;
  pugi::xml_document catalogue;
  std::unique_ptr<SoundController> sounds;
};

// Delivery is synchronous, so the answer can be read from the event as soon as dispatch returns.
// The dropped second request reads 1 as well, although only one load was started.
TEST_F(Sounds, ASoundThatMayNotOverlapIsDroppedAndBusRequestsAreAnswered) {
  GameSoundEvent first(GameSoundEvent::PLAY_SOUND, "interface_sound_down");
  GameSoundEvent second(GameSoundEvent::PLAY_SOUND, "interface_sound_down");
  GameDispatcher::dispatch(first);
  GameDispatcher::dispatch(second);
  EXPECT_EQ(first.receivedSoundID, 1);
  EXPECT_EQ(second.receivedSoundID, 1);
  EXPECT_EQ(loader.requests.size(), 1U) << "dropped while the first loads";
  loader.completeAll(tone(500));
  EXPECT_FALSE(sounds->playSound("interface_sound_down")) << "and while it plays";
  EXPECT_TRUE(sounds->playSound("zasobnik"));
  EXPECT_TRUE(sounds->playSound("zasobnik"));
  loader.completeAll(tone(500));
  EXPECT_EQ(playing(), 3);
  EXPECT_EQ(sounds->toString(),
            "[ SOUND CONTROLLER ]\n\todgrywane: default:interface_sound_down, default:zasobnik, "
            "default:zasobnik, ");
  EXPECT_EQ(loader.requests[0].path, "assets/sound/interface_sound_down.mp3");
}

TEST_F(Sounds, UnknownGroupsAndSoundsPlayNothing) {
  std::vector<std::string> lines;
  Logger::setSink([&](const std::string& line) { lines.push_back(line); });
  Logger::setActive(true);
  // Clears whatever switching the log on may have written, so that the counts below cover the play
  // requests alone.
  lines.clear();
  // An unknown group is refused silently, while an unknown sound in a known group writes two
  // lines, the second naming both.
  EXPECT_FALSE(sounds->playSound("zasobnik", "nowhere"));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(sounds->playSound("nothing"));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_NE(lines[1].find("Nie ma dźwięku o nazwie 'nothing' w grupie 'default'."),
            std::string::npos);
  EXPECT_TRUE(loader.requests.empty());
}

// A path is the catalogue's root, the group's folder and the file name. An empty url adds no
// folder, but a missing one falls back to the group's name with .mp3, which gives "nofolder.mp3"
// followed by "x.mp3".
TEST_F(Sounds, PathsComeFromTheGroupFolderAndTheFileList) {
  sounds->playSound("x", "nofolder");
  sounds->playSound("picked");
  sounds->playSound("once", "1");
  ASSERT_EQ(loader.requests.size(), 3U);
  EXPECT_EQ(loader.requests[0].path, "assets/sound/nofolder.mp3x.mp3");
  EXPECT_EQ(loader.requests[1].path, "assets/sound/b.mp3") << "blanks removed, a random pick";
  EXPECT_EQ(loader.requests[2].path, "assets/sound/castle/once.mp3");
  EXPECT_EQ(track(sounds->playSound("once", "1")).parameters()->loops, SoundParamsVO::LOOP_FOREVER)
      << "repeat=\"false\" in a looping group still loops";
}

TEST_F(Sounds, AGroupThatPlaysOneAtATimeFadesTheOldOneOutInItsSlot) {
  const auto a = sounds->playSound("a", "music");
  loader.completeAll(tone(3000));
  // Lets the one-second fade-in finish, so the volume can be compared with its full value.
  frames(40);
  ASSERT_EQ(track(a).state(), SoundParams::TRACK_STATE_PLAYING);
  EXPECT_NEAR(track(a).channel()->transform().volume, 1, 1e-6);
  EXPECT_FALSE(sounds->playSound("a", "music")) << "the same music goes on";
  const auto b = sounds->playSound("b", "music");
  ASSERT_TRUE(b);
  EXPECT_NE(track(b).id(), track(a).id()) << "a fading slot is never taken";
  EXPECT_TRUE(track(a).fading());
  loader.completeAll(tone(3000));
  // A third of a second into the crossfade both tracks are audible; the 30 rounds after it carry
  // the old one past its end.
  frames(10);
  EXPECT_LT(track(a).channel()->transform().volume, 1);
  EXPECT_GT(track(b).channel()->transform().volume, 0);
  frames(30);
  EXPECT_EQ(track(a).state(), SoundParams::TRACK_STATE_EMPTY) << "freed at the fade's end";
  EXPECT_EQ(track(b).state(), SoundParams::TRACK_STATE_PLAYING);
}

// The fade must not restore the volume it was heading for when it began. Five rounds in, the group
// is muted; after 40 more the fade is over, and a remembered target would have brought the volume
// back to 1.
TEST_F(Sounds, AVolumeChangeDuringAFadeInHoldsWhenTheFadeEnds) {
  sounds->setGroupVolume(1, {"1"});
  const auto loop = sounds->playSound("fade_loop", "1");
  loader.completeAll(tone(3000));
  frames(5);
  const float during = track(loop).channel()->transform().volume;
  sounds->setGroupVolume(0, {"1"});
  EXPECT_EQ(track(loop).channel()->transform().volume, 0) << "applied at once";
  frames(40);
  EXPECT_FALSE(track(loop).fading());
  EXPECT_EQ(track(loop).channel()->transform().volume, 0) << "muted music stays muted";
  sounds->setGroupVolume(0.5, {"1"});
  EXPECT_FLOAT_EQ(track(loop).channel()->transform().volume, 0.5);
  // Proves the track was audible before the mute, so the zeros above come from the volume change
  // and not from a fade that never started.
  EXPECT_GT(during, 0);
}

TEST_F(Sounds, GroupVolumesScaleEveryTrackNowAndLater) {
  const auto first = sounds->playSound("zasobnik");
  loader.completeAll(tone(2000));
  EXPECT_FLOAT_EQ(track(first).channel()->transform().volume, 0.4F) << "0.5 of the group's 0.8";
  // Replaces the group's 0.8 instead of scaling it: 0.5 * 0.5 = 0.25, where scaling would give
  // 0.2. The new value also holds for tracks started later.
  sounds->setGroupVolume(0.5, {"default"});
  EXPECT_FLOAT_EQ(track(first).channel()->transform().volume, 0.25F);
  const auto later = sounds->playSound("zasobnik");
  loader.completeAll(tone(2000));
  EXPECT_FLOAT_EQ(track(later).channel()->transform().volume, 0.25F);
  EXPECT_EQ(sounds->getGroupVolume("default"), 0.5);
}

TEST_F(Sounds, StoppingAGroupEndsOnlyItsLoops) {
  const auto once = sounds->playSound("zasobnik");
  const auto loop = sounds->playSound("gapless", "1");
  const auto fading = sounds->playSound("fade_loop", "1");
  loader.completeAll(tone(2000));
  // Zasobnik does not repeat and plays on, the gapless loop frees its slot at once, and the loop
  // with a tween only begins its fade.
  sounds->stopGroup({"1", "default"});
  EXPECT_EQ(track(once).state(), SoundParams::TRACK_STATE_PLAYING);
  EXPECT_EQ(track(loop).state(), SoundParams::TRACK_STATE_EMPTY);
  EXPECT_TRUE(track(fading).fading()) << "a fading loop fades out";
  EXPECT_TRUE(sounds->stopSound("zasobnik"));
  // The first call has already ended the only playing copy, so nothing is left to stop.
  EXPECT_FALSE(sounds->stopSound("zasobnik"));
}

// The stop must reach the loader as a cancel. Completing the loads afterwards then skips the
// request, and no sound starts in the freed slot.
TEST_F(Sounds, AStopWhileLoadingFreesTheSlotAndTheLoadIsForgotten) {
  const auto t = sounds->playSound("zasobnik");
  EXPECT_TRUE(sounds->stopSound("zasobnik"));
  EXPECT_EQ(track(t).state(), SoundParams::TRACK_STATE_EMPTY);
  EXPECT_TRUE(loader.requests[0].cancelled);
  loader.completeAll(tone(500));
  EXPECT_EQ(playing(), 0);
}

// This sound may not overlap itself, so a slot still held by the empty file would make the second
// request fail.
TEST_F(Sounds, AnEmptyFileFreesItsSlotSoTheSoundCanPlayLater) {
  const auto t = sounds->playSound("interface_sound_down");
  loader.completeAll(std::make_shared<runtime::Sound>(std::vector<float>{}));
  EXPECT_EQ(track(t).state(), SoundParams::TRACK_STATE_EMPTY);
  EXPECT_TRUE(sounds->playSound("interface_sound_down"));
}

// No load completes here, so tracks that are still loading already occupy slots. The slots are
// shared by the groups: once they are full, a sound from group "1" is refused too.
TEST_F(Sounds, SlotsRunOut) {
  for (int i = 0; i < SoundController::TRACKS_LENGTH; ++i)
    ASSERT_TRUE(sounds->playSound("zasobnik"));
  EXPECT_FALSE(sounds->playSound("zasobnik"));
  EXPECT_FALSE(sounds->playSound("once", "1"));
}

TEST_F(Sounds, TheGaplessLoopCopiesWholeBlocksAndWrapsAtItsLength) {
  const auto t = sounds->playSound("gapless", "1");
  loader.completeAll(tone(2000));
  auto& loop = track(t);
  // Position p reads frame p + 2257 of the sound. Of its 88200 frames, 2257 are left out at the
  // head and 1152 at the tail, which leaves 84791.
  EXPECT_EQ(loop.loopLength(), 84791);
  // The stream is asked ahead; wind it back to the start to follow one full pass.
  std::vector<float> block(std::size_t{4096} * 2);
  // Starts from wherever the mixer's own requests have left the loop, so the check does not depend
  // on how far ahead it reads.
  int position = loop.loopPosition();
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(loop.fillLoop(block, 4096), 4096);
    const float expected = static_cast<float>(position + 2257) / 88200.0F;
    EXPECT_FLOAT_EQ(block[0], expected) << "block " << i;
    // A block that crosses the end continues at the start: from 81920 the next position is 86016 -
    // 84791 = 1225. Forty blocks are 163840 frames, so at least one wrap is covered.
    position = (position + 4096) % 84791;
    EXPECT_EQ(loop.loopPosition(), position);
  }
  const auto shortOne = sounds->playSound("short_gapless", "1");
  // 50 ms is 2205 frames, fewer than the 3409 left out at the two ends, so no gapless part
  // remains.
  loader.completeAll(tone(50));
  EXPECT_EQ(track(shortOne).loopLength(), 0) << "too short for a gapless loop: a plain loop";
  EXPECT_EQ(track(shortOne).state(), SoundParams::TRACK_STATE_PLAYING);
}

TEST_F(Sounds, ARealLoopMixedThroughTheDecoderAndMixerHasNoJumpAtItsSeam) {
  const auto file =
      testing::sourceDir() / "assets/sound/castle/01_kreca_sie_kola_na_zagadce_loop.mp3";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "the loop is not baked yet";
  const auto decoded = runtime::Mp3Decoder::decodeFile(file);
  const auto t = sounds->playSound("gapless", "1");
  loader.completeAll(decoded);
  const int n = track(t).loopLength();
  ASSERT_GT(n, 44100) << "at least a second of loop";
  std::vector<float> mixed;
  // Two passes bring in both seams, and the extra 8192 frames leave room for the 2000 frames
  // examined after the second one.
  while (static_cast<int>(mixed.size() / 2) < 2 * n + 8192) {
    mixer.poll();
    const auto part = output.pull(1024);
    mixed.insert(mixed.end(), part.begin(), part.end());
  }
  // The loop runs from the stream's first frame; seams fall at multiples of its length.
  const auto jump = [&](std::size_t frame) {
    return std::max(std::fabs(mixed[2 * frame] - mixed[2 * frame - 2]),
                    std::fabs(mixed[2 * frame + 1] - mixed[2 * frame - 1]));
  };
  for (int k = 1; k <= 2; ++k) {
    const auto seam = static_cast<std::size_t>(k) * static_cast<std::size_t>(n);
    float around = 0;
    for (std::size_t f = seam - 2000; f < seam + 2000; ++f) {
      // The seam is kept out of its own yardstick; otherwise the comparison below could not fail.
      if (f != seam) around = std::max(around, jump(f));
    }
    EXPECT_LE(jump(seam), around) << "seam " << k << " jumps more than the music around it";
    // The same frames as the decoded sound's own: nothing lost or doubled at the seam.
    const float gain = mixed[2 * (seam + 100)] / decoded->samples()[std::size_t{2} * (2257 + 100)];
    // The gain measured 100 frames after the seam removes the playing volume from the comparison.
    // The frame 100 before the seam must then match the decoded sound 100 frames before the loop's
    // end.
    EXPECT_NEAR(
        mixed[2 * (seam - 100)],
        gain * decoded->samples()[std::size_t{2} * static_cast<std::size_t>(2257 + n - 100)], 1e-4);
  }
}

}  // namespace
}  // namespace umbrakor::game
