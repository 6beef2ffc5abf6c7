#include "runtime/audio/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "AudioTestSupport.h"
#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {
namespace {

using testing::encodeWithLame;
using testing::fixtureDir;
using testing::loopingTone;
using testing::readBytes;

constexpr int kLoopFrames = 1152 * 40 - 2257;

// The committed fixture is this very tone, encoded as encodeWithLame does; lame, when present,
// makes it afresh so that the measurement follows the encoder actually installed.
std::vector<std::uint8_t> loopMp3() {
  if (auto made = encodeWithLame(loopingTone(kLoopFrames), "loop")) {
    return *made;
  }
  return readBytes(fixtureDir() / "tone_loop.mp3");
}

// The lag at which the decoded left channel best matches the source tone.
int bestLag(const Sound& sound, int from, int to) {
  const auto pcm = loopingTone(kLoopFrames);
  double best = -1e9;
  int bestAt = -1;
  for (int lag = from; lag <= to; ++lag) {
    double sum = 0;
    for (int i = 0; i < 4000; ++i) {
      sum += static_cast<double>(pcm[static_cast<std::size_t>(i)]) *
             sound.samples()[static_cast<std::size_t>(lag + i) * 2];
    }
    if (sum > best) {
      best = sum;
      bestAt = lag;
    }
  }
  return bestAt;
}

TEST(Mp3Decoder, KeepsEncoderDelaySoMusicStartsAtFrame2257) {
  const auto bytes = loopMp3();
  ASSERT_FALSE(bytes.empty());
  const SoundPtr sound = Mp3Decoder::decode(bytes, "loop.mp3");
  // Untrimmed: whole frames of 1152, the info frame included, mono doubled to stereo.
  EXPECT_EQ(sound->frames() % 1152, 0U);
  EXPECT_EQ(sound->frames(), 1152U * 41);
  EXPECT_EQ(bestLag(*sound, 0, 4000), 2257);
  EXPECT_FLOAT_EQ(sound->samples()[2257 * 2 + 200], sound->samples()[2257 * 2 + 201]);
  EXPECT_NEAR(sound->lengthMs(), 1152.0 * 41 / 44.1, 1e-9);
}

TEST(Mp3Decoder, ResamplesOtherRatesTo44100) {
  if (!testing::haveLame()) GTEST_SKIP() << "needs the lame encoder";
  // A 32 kHz encoding of one second comes back as one second at 44100 Hz, same pitch.
  const auto pcm = loopingTone(kLoopFrames);
  const auto raw = testing::scratchFile("rate", ".raw");
  const auto mp3 = testing::scratchFile("rate", ".mp3");
  {
    std::ofstream out(raw, std::ios::binary);
    out.write(reinterpret_cast<const char*>(pcm.data()),  // NOLINT
              static_cast<std::streamsize>(pcm.size() * 2));
  }
  const std::string command =
      "lame -r -s 44.1 --bitwidth 16 --signed --little-endian -m m "
      "--resample 32 -b 64 --silent '" +
      raw.string() + "' '" + mp3.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const SoundPtr sound = Mp3Decoder::decodeFile(mp3);
  std::filesystem::remove(raw);
  std::filesystem::remove(mp3);
  // Whole 32 kHz frames of 1152, stretched to 44100 Hz.
  const double sourceFrames = static_cast<double>(sound->frames()) * 32000 / 44100;
  EXPECT_NEAR(std::remainder(sourceFrames, 1152.0), 0.0, 1.0);
  // Same pitch and place: the tone still lies where it lay in the source, 32 kHz delays apart.
  const int lag = bestLag(*sound, 0, 4000);
  EXPECT_NEAR(lag, 2257.0 * 44100 / 32000, 40);
}

// Byte offset of frame `index` (0 is the info frame), found by walking the frame headers of a
// 44100 Hz MPEG-1 layer III file.
std::ptrdiff_t frameStart(const std::vector<std::uint8_t>& mp3, int index) {
  static constexpr int kKbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                    112, 128, 160, 192, 224, 256, 320, 0};
  std::size_t at = 0;
  for (int i = 0; i < index; ++i) {
    const int bitrate = kKbps[mp3[at + 2] >> 4U];
    const int padding = (mp3[at + 2] >> 1) & 1;
    at += static_cast<std::size_t>(144 * bitrate * 1000 / 44100 + padding);
  }
  EXPECT_EQ(mp3[at], 0xFF);
  return static_cast<std::ptrdiff_t>(at);
}

TEST(Mp3Decoder, FaultyDataIsALoadErrorNeverACrash) {
  const auto good = loopMp3();
  std::vector<std::uint8_t> noise(5000);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7919);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"cut in its last frame", {good.begin(), good.end() - 37}},
      {"cut in half", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"only a header", {good.begin(), good.begin() + 10}},
      {"cut between two frames", {good.begin(), good.begin() + frameStart(good, 30)}},
      {"noise", noise},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW((void)Mp3Decoder::decode(c.bytes, "bad.mp3"), LoadError);
  }
  EXPECT_THROW((void)Mp3Decoder::decodeFile(fixtureDir() / "no-such.mp3"), LoadError);

  // What follows the last frame without being audio is no fault.
  for (const std::string tail : {"TAG", "junk at the end", "APETAGEX"}) {
    std::vector<std::uint8_t> tagged = good;
    tagged.insert(tagged.end(), tail.begin(), tail.end());
    if (tail == "TAG") tagged.resize(good.size() + 128, ' ');
    EXPECT_EQ(Mp3Decoder::decode(tagged, "tagged.mp3")->frames(), 1152U * 41) << tail;
  }
}

TEST(Mp3Decoder, DamagedFilesDecodeOrFailCleanly) {
  // Seeded damage anywhere in the file: headers, side info, the info frame, audio data.
  const auto good = loopMp3();
  std::mt19937 random(7);
  for (int round = 0; round < 150; ++round) {
    std::vector<std::uint8_t> bytes = good;
    const int hits = 1 + round % 8;
    for (int i = 0; i < hits; ++i) {
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    }
    try {
      const SoundPtr sound = Mp3Decoder::decode(bytes, "damaged.mp3");
      EXPECT_GT(sound->frames(), 0U);
    } catch (const LoadError&) {
      // A refusal is fine; any other exception, a crash or a hang is not.
    }
  }
}

}  // namespace
}  // namespace umbrakor::runtime
