#pragma once
// Where the sound controller gets decoded sounds from. A load never completes inside the call
// that starts it; a cancelled one, or one whose owner died, never reports.

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/audio/Sound.h"
#include "runtime/core/Lifetime.h"

namespace umbrakor::game {

class SoundLoader {
 public:
  using LoadId = std::uint64_t;
  using Done = std::function<void(const runtime::SoundPtr& sound)>;
  /// The platform's error number (0 when none), a kind and the reason.
  using Failed = std::function<void(int code, const std::string& kind, const std::string& reason)>;

  virtual ~SoundLoader() = default;
  virtual LoadId load(const std::string& path, const runtime::LifeToken& owner, Done done,
                      Failed failed) = 0;
  virtual void cancel(LoadId id) = 0;
};

}  // namespace umbrakor::game
