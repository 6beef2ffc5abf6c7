/*
 * Compresses and inflates whole buffers by driving zlib's stream calls in a loop. Both directions
 * offer input in slices that fit zlib's counters and advance inPos by what was really consumed,
 * until Z_STREAM_END. Trouble makes compress throw, while decompress returns either all the bytes
 * or a reason.
 */
#include "runtime/storage/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace umbrakor::runtime {

namespace {

// zlib counts in uInt; feed it slices no larger than that.
constexpr std::size_t kSlice = std::numeric_limits<uInt>::max();

InflateResult failure(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::vector<std::uint8_t> Zlib::compress(std::span<const std::uint8_t> data, int level) {
  if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION) {
    throw std::invalid_argument("zlib level " + std::to_string(level) + " is not -1 to 9");
  }
  z_stream stream{};
  if (deflateInit(&stream, level) != Z_OK) {
    throw std::bad_alloc();
  }
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 16);
  std::size_t inPos = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (stream.total_out == out.size()) {
      out.resize(out.size() * 2);
    }
    const std::size_t inLeft = data.size() - inPos;
    stream.next_in = const_cast<Bytef*>(data.data() + inPos);  // zlib's API is not const
    stream.avail_in = static_cast<uInt>(std::min(inLeft, kSlice));
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kSlice));
    const std::size_t before = stream.avail_in;
    // Z_FINISH may be given only once the rest of the input fits in this slice; until then zlib
    // must expect more. With a 32-bit uInt, 5,000,000,000 bytes need at least two slices,
    // 4,294,967,295 and 705,032,705.
    status = deflate(&stream, inLeft <= kSlice ? Z_FINISH : Z_NO_FLUSH);
    inPos += before - stream.avail_in;
    if (status == Z_STREAM_ERROR) {
      deflateEnd(&stream);
      throw std::bad_alloc();
    }
  }
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::vector<std::uint8_t> Zlib::compress(std::string_view text, int level) {
  return compress(
      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),  // NOLINT
      level);
}

InflateResult Zlib::decompress(std::span<const std::uint8_t> data, std::size_t cap) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    return failure("the inflater could not start");
  }
  std::vector<std::uint8_t> out;
  std::size_t inPos = 0;
  std::uint8_t chunk[16384];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const std::size_t inLeft = data.size() - inPos;
    stream.next_in = const_cast<Bytef*>(data.data() + inPos);  // zlib's API is not const
    stream.avail_in = static_cast<uInt>(std::min(inLeft, kSlice));
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    const std::size_t before = stream.avail_in;
    status = inflate(&stream, Z_NO_FLUSH);
    inPos += before - stream.avail_in;
    const std::size_t produced = sizeof chunk - stream.avail_out;
    if (status != Z_OK && status != Z_STREAM_END) {
      // Z_BUF_ERROR means no progress was possible; with all input used, the stream lacks its end,
      // as with empty data.
      const bool cut = status == Z_BUF_ERROR && inPos == data.size();
      std::string why = cut ? "the data is cut short"
                            : std::string("not zlib data: ") + (stream.msg ? stream.msg : "error");
      inflateEnd(&stream);
      return failure(std::move(why));
    }
    // Tested before appending, so out never holds more than cap: with a cap of 20,000, a first
    // chunk of 16,384 is kept and a second full one, making 32,768, fails.
    if (out.size() + produced > cap) {
      inflateEnd(&stream);
      return failure("the data inflates past " + std::to_string(cap) + " bytes");
    }
    out.insert(out.end(), chunk, chunk + produced);
    // Input that stops inside the header can be consumed with Z_OK and yield nothing, so this case
    // is caught apart from Z_BUF_ERROR.
    if (status == Z_OK && produced == 0 && inPos == data.size()) {
      inflateEnd(&stream);
      return failure("the data is cut short");
    }
  }
  inflateEnd(&stream);
  // The stream must span the whole input; leftover bytes fail the call even though inflating
  // succeeded.
  if (inPos != data.size()) {
    return failure("bytes follow the end of the zlib data");
  }
  return {std::move(out), {}};
}

}  // namespace umbrakor::runtime
