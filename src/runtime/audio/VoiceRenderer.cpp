/*
 * Mixes one voice into an output block by adding to what is already there. `render` handles a stop
 * request, works out the gain ramp and passes on to the sound or the stream path, which advance
 * the voice and mark it Finished when it has played out. In silent mode the voice advances just
 * the same but `out` is never touched. State changes are stored last, with release order, because
 * the game's thread may reclaim the slot as soon as it sees them.
 */
#include "runtime/audio/VoiceRenderer.h"

#include <algorithm>
#include <cstddef>

namespace umbrakor::runtime {
namespace {

// Adds `count` frames from `source` with gains ramped linearly from (l0, r0) by (dl, dr) per
// frame, starting `done` frames into the block, so that a volume change never clicks.
void addRamped(float* out, const float* source, int count, int done, float l0, float r0, float dl,
               float dr) {
  for (int i = 0; i < count; ++i) {
    // Counted from the start of the block, so a block mixed in several pieces keeps one continuous
    // ramp. From 0 to 1 over 4 frames the gains are 0, 0.25, 0.5 and 0.75, and the next block
    // starts at 1.
    const auto t = static_cast<float>(done + i);
    const auto o = static_cast<std::size_t>(done + i) * 2;
    const auto s = static_cast<std::size_t>(i) * 2;
    out[o] += source[s] * (l0 + dl * t);          // NOLINT(*-pointer-arithmetic)
    out[o + 1] += source[s + 1] * (r0 + dr * t);  // NOLINT(*-pointer-arithmetic)
  }
}

}  // namespace

void VoiceRenderer::render(MixerVoice& voice, float* out, int frames, float master, bool silent) {
  if (voice.stopRequested.load(std::memory_order_acquire)) {
    voice.state.store(MixerVoice::Ended, std::memory_order_release);
    return;
  }
  // The master volume is part of the ramp's target, so changing it is smoothed as well.
  const float left1 = voice.leftGain.load(std::memory_order_relaxed) * master;
  const float right1 = voice.rightGain.load(std::memory_order_relaxed) * master;
  const float left0 = voice.lastLeft;
  const float right0 = voice.lastRight;
  voice.lastLeft = left1;
  voice.lastRight = right1;
  if (voice.isStream) {
    renderStream(voice, out, frames, left0, right0, left1, right1, silent);
  } else {
    renderSound(voice, out, frames, left0, right0, left1, right1, silent);
  }
}

void VoiceRenderer::renderSound(MixerVoice& voice, float* out, int frames, float left0,
                                float right0, float left1, float right1, bool silent) {
  const float dl = (left1 - left0) / static_cast<float>(frames);
  const float dr = (right1 - right0) / static_cast<float>(frames);
  auto position = static_cast<std::size_t>(voice.position.load(std::memory_order_relaxed));
  int done = 0;
  while (done < frames) {
    // Checked before mixing, so a sound that ends exactly with a block is marked Finished in the
    // next one.
    if (position >= voice.frames) {
      // The second test stops a start at or past the end from looping forever without producing a
      // frame.
      if (--voice.passesLeft <= 0 || voice.startFrame >= voice.frames) {
        voice.position.store(voice.frames, std::memory_order_relaxed);
        voice.state.store(MixerVoice::Finished, std::memory_order_release);
        return;
      }
      position = voice.startFrame;
    }
    // With 1000 frames, a start at 200 and two passes, a 512-frame block beginning at 712 mixes
    // 288 frames, wraps to 200 and mixes 224 more, leaving the position at 424.
    const int count = static_cast<int>(
        std::min<std::size_t>(voice.frames - position, static_cast<std::size_t>(frames - done)));
    if (!silent) {
      addRamped(out, voice.data + position * 2, count, done, left0, right0, dl,  // NOLINT
                dr);
    }
    position += static_cast<std::size_t>(count);
    done += count;
  }
  voice.position.store(position, std::memory_order_relaxed);
}

void VoiceRenderer::renderStream(MixerVoice& voice, float* out, int frames, float left0,
                                 float right0, float left1, float right1, bool silent) {
  const float dl = (left1 - left0) / static_cast<float>(frames);
  const float dr = (right1 - right0) / static_cast<float>(frames);
  // Read `ending` before `written`: once it is set, `written` is final.
  const bool ending = voice.streamEnding.load(std::memory_order_acquire);
  // Acquire pairs with the writer's publishing of `written`, so the samples below that count are
  // visible here.
  const auto written = voice.written.load(std::memory_order_acquire);
  auto read = voice.read.load(std::memory_order_relaxed);
  int done = 0;
  while (done < frames && read < written) {
    const auto offset = static_cast<std::size_t>(read % voice.ringFrames);
    // A run ends at the ring's edge: with 12288 ring frames and `read` at 12000, at most 288
    // frames are taken before the offset returns to 0.
    const int count = static_cast<int>(std::min<std::uint64_t>(
        {written - read, static_cast<std::uint64_t>(voice.ringFrames - offset),
         static_cast<std::uint64_t>(frames - done)}));
    if (!silent) addRamped(out, voice.ring.data() + offset * 2, count, done, left0, right0, dl, dr);
    read += static_cast<std::uint64_t>(count);
    done += count;
  }
  // Release hands the space back to the writer only after its samples have been mixed.
  voice.read.store(read, std::memory_order_release);
  // Counts only frames really played, so the position stands still while the stream runs dry.
  voice.position.fetch_add(static_cast<std::uint64_t>(done), std::memory_order_relaxed);
  if (read < written || done == frames) return;
  if (ending) {
    voice.state.store(MixerVoice::Finished, std::memory_order_release);
  } else {
    // The ring ran dry before the stream's end: the rest of the block gets nothing from this
    // voice, which stays Playing and resumes once more is written.
    voice.underruns.fetch_add(1, std::memory_order_relaxed);
  }
}

}  // namespace umbrakor::runtime
