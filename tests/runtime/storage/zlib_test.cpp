/*
 * Checks Zlib by compressing and inflating data in memory, then by feeding it foreign, damaged and
 * oversized streams. Failures are expected as a result with an error text and not as an exception.
 * The cap passed to decompress limits the inflated size, not the packed one.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/storage/Zlib.h"

namespace umbrakor::runtime {
namespace {

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Zlib, RoundTripsTextAndNoiseInTheZlibFormat) {
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  // Random bytes do not shrink under deflate, so the packed form comes out slightly longer than
  // the input and its buffer must allow for that.
  std::vector<std::uint8_t> noise(300000);
  for (auto& b : noise) {
    b = static_cast<std::uint8_t>(random());
  }
  const std::string text = "<states>\r\n  <settings locale=\"pl\" name=\"Zażółć\"/>\r\n</states>";
  for (const auto& data : {bytes(text), noise, std::vector<std::uint8_t>{}}) {
    const auto packed = Zlib::compress(data);
    ASSERT_GE(packed.size(), 2U);
    EXPECT_EQ(packed[0], 0x78);  // deflate with a 32 KiB window: the header every reader expects
    // The zlib format requires the first two bytes, read as a big-endian number, to be a multiple
    // of 31; 0x789c is 30876, or 31 * 996.
    EXPECT_EQ(((packed[0] << 8) | packed[1]) % 31, 0);
    const auto unpacked = Zlib::decompress(packed);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error;
    EXPECT_EQ(*unpacked.bytes, data);
  }
}

TEST(Zlib, InflatesWhatOtherZlibWritersProduce) {
  // "hello" as written by a common scripting language's zlib module, default level.
  const std::vector<std::uint8_t> hello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9,
                                           0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
  // The input does not come from Zlib::compress, so an error shared by both directions cannot
  // cancel itself out here.
  const auto result = Zlib::decompress(hello);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(*result.bytes, bytes("hello"));
}

TEST(Zlib, DamagedOrOversizedDataFails) {
  const auto packed = Zlib::compress(std::string(100000, 'a'));
  auto badCheck = packed;
  // The stream ends with its checksum, so the data itself still inflates and only the final
  // comparison can catch this.
  badCheck.back() ^= 0xff;
  auto trailing = packed;
  trailing.push_back(0);
  // Relies on the packed form being longer than 20 bytes; a shorter one would make this range run
  // past its end.
  const std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + 20);
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {}, bytes("plain text, not zlib"), cut, badCheck, trailing, {0x78}};
  for (const auto& data : damaged) {
    const auto result = Zlib::decompress(data);
    EXPECT_FALSE(result.ok()) << data.size();
    EXPECT_FALSE(result.error.empty());
  }
  // The cap is inclusive: 100000 bytes pass a cap of 100000 and fail one of 99999.
  EXPECT_FALSE(Zlib::decompress(packed, 99999).ok());
  EXPECT_TRUE(Zlib::decompress(packed, 100000).ok());
}

TEST(Zlib, ABombStopsAtTheCap) {
  // 64 MiB of zeros compress to some 64 KiB; inflating must stop at the cap, not run on.
  const auto bomb = Zlib::compress(std::vector<std::uint8_t>(std::size_t{64} << 20, 0), 9);
  // The test holds only while kDefaultCap is below the 64 MiB that the data inflates to.
  const auto result = Zlib::decompress(bomb, Zlib::kDefaultCap);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("inflates past"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace umbrakor::runtime
