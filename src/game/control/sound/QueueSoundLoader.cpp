#include "game/control/sound/QueueSoundLoader.h"

#include "runtime/audio/Mp3Decoder.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

namespace {

// The game names its files from the top of the installation ("assets/sound/..."); the load
// queue counts from inside the assets folder.
std::string insideAssets(const std::string& path) {
  constexpr std::string_view prefix = "assets/";
  return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

}  // namespace

SoundLoader::LoadId QueueSoundLoader::load(const std::string& path, const runtime::LifeToken& owner,
                                           Done done, Failed failed) {
  return queue_->loadSound(
      insideAssets(path), owner,
      [path, done, failed](const runtime::SoundBytes& bytes) {
        runtime::SoundPtr sound;
        try {
          sound = runtime::Mp3Decoder::decode(*bytes, path);
        } catch (const runtime::LoadError& e) {
          failed(0, "ioError", e.reason());
          return;
        }
        done(sound);
      },
      [failed](const runtime::LoadError& e) { failed(0, "ioError", e.reason()); });
}

void QueueSoundLoader::cancel(LoadId id) { queue_->cancel(id); }

}  // namespace umbrakor::game
