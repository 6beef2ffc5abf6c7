/*
 * Expands a symbol's keyframes into one placement per frame for each placed child, so later
 * lookups need no interpolation. For each place the sparse keys are first filled in to complete
 * placements, then every frame of the span is either interpolated between its two surrounding keys
 * or held at the last one. Results are kept in the current scope's map by symbol address; with no
 * scope, each call compiles afresh.
 */
#include "runtime/display/Timeline.h"

#include <algorithm>

#include "runtime/display/ScopeState.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::runtime {

namespace {

struct Resolved {
  int frame = 1;
  Ease ease = Ease::Linear;
  Placement p;
};

void overlay(Placement& p, const KeyData& k) {
  if (k.x) p.x = *k.x;
  if (k.y) p.y = *k.y;
  if (k.scaleX) p.scaleX = *k.scaleX;
  if (k.scaleY) p.scaleY = *k.scaleY;
  if (k.rotation) p.rotation = *k.rotation;
  if (k.alpha) p.alpha = *k.alpha;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

Placement between(const Placement& a, const Placement& b, float t) {
  Placement p = a;
  p.x = mix(a.x, b.x, t);
  p.y = mix(a.y, b.y, t);
  p.scaleX = mix(a.scaleX, b.scaleX, t);
  p.scaleY = mix(a.scaleY, b.scaleY, t);
  p.rotation = mix(a.rotation, b.rotation, t);
  p.alpha = mix(a.alpha, b.alpha, t);
  return p;
}

/// The place's keys with every property filled in from the keys before.
std::vector<Resolved> resolveKeys(const PlaceData& place) {
  std::vector<Resolved> keys;
  Resolved first;
  first.frame = place.from;
  first.p.pivotX = place.originX;
  first.p.pivotY = place.originY;
  overlay(first.p, place.initial);
  keys.push_back(first);
  for (const KeyData& k : place.keys) {
    if (k.frame < place.from || k.frame > place.to) continue;
    // A key on the same frame as the one before merges into it, so no two resolved keys share a
    // frame and the division in compileTrack can't be by zero.
    if (k.frame == keys.back().frame) {
      overlay(keys.back().p, k);
      continue;
    }
    Resolved r = keys.back();
    r.frame = k.frame;
    r.ease = k.ease;
    overlay(r.p, k);
    keys.push_back(r);
  }
  return keys;
}

CompiledTimeline::Track compileTrack(const PlaceData& place, int totalFrames) {
  CompiledTimeline::Track track;
  track.from = std::max(1, place.from);
  // The upper bound is never below from, as std::clamp requires. A place from frame 12 in a
  // 10-frame symbol gets the single frame 12.
  track.to = std::clamp(place.to, track.from, std::max(track.from, totalFrames));
  const std::vector<Resolved> keys = resolveKeys(place);
  std::size_t k = 0;
  for (int f = track.from; f <= track.to; ++f) {
    while (k + 1 < keys.size() && keys[k + 1].frame <= f) ++k;
    if (k + 1 >= keys.size()) {
      track.frames.push_back(keys[k].p);
      continue;
    }
    const Resolved& a = keys[k];
    const Resolved& b = keys[k + 1];
    // Keys at frames 1 and 5 give t = 0.5 at frame 3. The ease is that of the key being
    // approached.
    const float t = static_cast<float>(f - a.frame) / static_cast<float>(b.frame - a.frame);
    track.frames.push_back(between(a.p, b.p, ease(b.ease, t)));
  }
  return track;
}

}  // namespace

std::shared_ptr<const CompiledTimeline> compiledTimeline(const SymbolDataPtr& symbol) {
  auto* scope = scopeState();
  if (scope != nullptr) {
    auto found = scope->timelines.find(symbol.get());
    if (found != scope->timelines.end()) return found->second;
  }
  auto compiled = std::make_shared<CompiledTimeline>();
  // Holding the symbol keeps its address from being reused by another symbol while this entry is
  // cached.
  compiled->symbol = symbol;
  for (const PlaceData& place : symbol->places) {
    compiled->tracks.push_back(compileTrack(place, std::max(1, symbol->frames)));
  }
  if (scope != nullptr) scope->timelines[symbol.get()] = compiled;
  return compiled;
}

}  // namespace umbrakor::runtime
