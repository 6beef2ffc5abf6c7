#include "runtime/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/audio/Mp3InfoFrame.h"
#include "runtime/audio/Resampler.h"
#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {
namespace {

struct HandleCloser {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleCloser>;

// mpg123_init is idempotent and thread-safe since 1.27; older releases want it once.
void initLibrary() {
  static const int result = mpg123_init();
  (void)result;
}

Handle openDecoder(const std::string& name) {
  initLibrary();
  int error = MPG123_OK;
  Handle handle(mpg123_new(nullptr, &error));
  if (!handle) throw LoadError(name, 0, "cannot start the MP3 decoder");
  // Keep every decoded sample: loop points are counted in frames of the untrimmed stream.
  mpg123_param(handle.get(), MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_IGNORE_INFOFRAME | MPG123_QUIET, 0);
  // Any native rate, always stereo float: mono is doubled by the decoder itself.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  std::size_t count = 0;
  mpg123_rates(&rates, &count);
  for (std::size_t i = 0; i < count; ++i) {
    mpg123_format(handle.get(), rates[i], MPG123_STEREO, MPG123_ENC_FLOAT_32);  // NOLINT
  }
  if (mpg123_open_feed(handle.get()) != MPG123_OK) {
    throw LoadError(name, 0, "cannot start the MP3 decoder");
  }
  return handle;
}

// An ID3v1 tag is the last 128 bytes of a file and no audio: leave it out of the feed, so that
// whatever the decoder has left over at the end is a cut-off frame.
std::span<const std::uint8_t> withoutTrailingTag(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kTagSize = 128;
  if (bytes.size() >= kTagSize &&
      std::memcmp(bytes.data() + bytes.size() - kTagSize, "TAG", 3) == 0) {
    return bytes.first(bytes.size() - kTagSize);
  }
  return bytes;
}

struct Decoded {
  std::vector<float> samples;
  long rate = kSampleRate;
};

Decoded readAll(mpg123_handle* handle, std::span<const std::uint8_t> bytes,
                const std::string& name) {
  if (mpg123_feed(handle, bytes.data(), bytes.size()) != MPG123_OK) {
    throw LoadError(name, 0, "the MP3 decoder refused the data");
  }
  Decoded result;
  std::array<float, 4608> block{};
  for (;;) {
    std::size_t done = 0;
    const int status =
        mpg123_read(handle, block.data(), block.size() * sizeof(float), &done);  // NOLINT
    result.samples.insert(result.samples.end(), block.begin(),
                          block.begin() + static_cast<std::ptrdiff_t>(done / sizeof(float)));
    if (status == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(handle, &rate, &channels, &encoding);
      if (!result.samples.empty() && rate != result.rate) {
        throw LoadError(name, 0, "the sample rate changes inside the file");
      }
      result.rate = rate;
      continue;
    }
    if (status == MPG123_OK) continue;
    if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
    throw LoadError(name, 0, std::string("bad MP3 data: ") + mpg123_plain_strerror(status));
  }
  return result;
}

// True when the decoder was left holding the start of a frame it could not finish. Other
// leftovers (a tag or a few stray bytes after the last frame) are harmless.
bool endsInAPartialFrame(mpg123_handle* handle, std::span<const std::uint8_t> audio) {
  long fill = 0;
  double unused = 0;
  mpg123_getstate(handle, MPG123_BUFFERFILL, &fill, &unused);
  if (fill <= 0 || static_cast<std::size_t>(fill) > audio.size()) return false;
  const auto rest = audio.last(static_cast<std::size_t>(fill));
  return rest.size() < 2 || (rest[0] == 0xFF && (rest[1] & 0xE0U) == 0xE0U);
}

// The encoder's own frame count finds a file cut between two frames.
bool shorterThanAnnounced(std::span<const std::uint8_t> audio, std::size_t decodedFrames) {
  const auto info = Mp3InfoFrame::read(audio);
  if (!info) return false;
  return decodedFrames < (info->audioFrames + 1) * info->samplesPerFrame;
}

}  // namespace

SoundPtr Mp3Decoder::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
  Handle handle = openDecoder(name);
  const auto audio = withoutTrailingTag(bytes);
  Decoded decoded = readAll(handle.get(), audio, name);
  if (decoded.samples.empty()) throw LoadError(name, 0, "no MP3 audio in the file");
  if (endsInAPartialFrame(handle.get(), audio) ||
      shorterThanAnnounced(audio, decoded.samples.size() / kChannels)) {
    throw LoadError(name, 0, "the MP3 file is cut short");
  }
  if (decoded.rate != kSampleRate) {
    decoded.samples =
        Resampler::stereo(decoded.samples, static_cast<int>(decoded.rate), kSampleRate);
  }
  return std::make_shared<const Sound>(std::move(decoded.samples));
}

SoundPtr Mp3Decoder::decodeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file.string(), 0, "cannot read the file");
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return decode(bytes, file.string());
}

}  // namespace umbrakor::runtime
