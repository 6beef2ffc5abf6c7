#pragma once
// A symbol's keyframes worked out once into a placement per frame of each child's span, shared by
// every instance, so that advancing a clip costs a table lookup per child.

#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::runtime {

struct CompiledTimeline {
  struct Track {
    int from = 1;
    int to = 1;
    std::vector<Placement> frames;  ///< index: frame - from
  };
  SymbolDataPtr symbol;  ///< keeps the data (and so the cache key) alive
  std::vector<Track> tracks;

  [[nodiscard]] const Placement& at(std::size_t place, int frame) const {
    const Track& t = tracks[place];
    return t.frames[static_cast<std::size_t>(frame - t.from)];
  }
};

/// The compiled timeline of a symbol, made on first use and kept by the current scope.
std::shared_ptr<const CompiledTimeline> compiledTimeline(const SymbolDataPtr& symbol);

}  // namespace umbrakor::runtime
