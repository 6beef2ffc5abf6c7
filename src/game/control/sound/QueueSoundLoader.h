#pragma once
// Loads sound files through the runtime's load queue and decodes them when they arrive.

#include "game/control/sound/SoundLoader.h"

namespace umbrakor::runtime {
class LoadQueue;
}

namespace umbrakor::game {

class QueueSoundLoader : public SoundLoader {
 public:
  /// `queue` must outlive the loader.
  explicit QueueSoundLoader(runtime::LoadQueue& queue) : queue_(&queue) {}

  LoadId load(const std::string& path, const runtime::LifeToken& owner, Done done,
              Failed failed) override;
  void cancel(LoadId id) override;

 private:
  runtime::LoadQueue* queue_;  ///< not owned
};

}  // namespace umbrakor::game
