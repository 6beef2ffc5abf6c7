/*
 * Converts elapsed time into whole frames and pulls them through the mixer in blocks, keeping only
 * a count and the peak.
 */
#include "platform/HeadlessAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace umbrakor::platform {

namespace {
constexpr int kBlock = 1024;
}

bool HeadlessAudioOutput::open(int sampleRate, runtime::AudioMixCallback mix) {
  mix_ = std::move(mix);
  rate_ = sampleRate;
  owed_ = 0;
  mixed_ = 0;
  peak_ = 0;
  scratch_.assign(static_cast<std::size_t>(kBlock) * 2, 0.0F);
  return true;
}

void HeadlessAudioOutput::close() { mix_ = nullptr; }

void HeadlessAudioOutput::advance(double seconds) {
  if (!mix_ || seconds <= 0) return;
  // At 44100 Hz, 0.0125 seconds owes 551.25 frames: 551 are mixed now and 0.25 is carried over, so
  // short steps do not lose time.
  owed_ += seconds * rate_;
  auto frames = static_cast<long long>(std::floor(owed_));
  owed_ -= static_cast<double>(frames);
  while (frames > 0) {
    const int block = static_cast<int>(std::min<long long>(frames, kBlock));
    std::fill(scratch_.begin(), scratch_.end(), 0.0F);
    mix_(scratch_.data(), block);
    // Each frame holds two samples.
    for (int i = 0; i < block * 2; ++i) {
      peak_ = std::max(peak_, std::fabs(scratch_[static_cast<std::size_t>(i)]));
    }
    frames -= block;
    mixed_ += block;
  }
}

}  // namespace umbrakor::platform
