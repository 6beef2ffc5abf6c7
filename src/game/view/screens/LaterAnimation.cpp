/*
 * Turns a name into a path and a symbol, queues the movie on the shared loader and keeps the clip
 * built from it. `_loader` lends its life token to the request, so resetting it in `unload` lets
 * go of a pending load.
 */
#include "game/view/screens/LaterAnimation.h"

#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

std::string LaterAnimation::pathFor(const std::string& name) {
  // The loaders count from the assets folder.
  return std::string("external/") + name + "." + ScreenVO::MOVIE_EXTENSION;
}

void LaterAnimation::load(const std::string& name, Arrived arrived, std::function<void()> failed) {
  unload();
  _loader = std::make_shared<runtime::LifetimeOwner>();
  const std::string path = pathFor(name);
  auto* queue = GameParams::context;
  if (queue == nullptr) {
    Logger::log("no loader for " + path, Logger::ERROR);
    _loader.reset();
    if (failed) failed();
    return;
  }
  // The symbol is the part after the last slash: "39/screen_39_anim" gives "screen_39_anim".
  // Without a slash, `rfind` yields npos, which plus 1 wraps to 0 and keeps the whole name.
  const std::string symbol = name.substr(name.rfind('/') + 1);
  queue->loadMovie(
      path, _loader->lifeToken(),
      [this, symbol, arrived = std::move(arrived), failed](const runtime::MovieDataPtr& data) {
        std::shared_ptr<runtime::MovieClip> clip;
        try {
          clip = runtime::ClassRegistry::instantiate(data, symbol, symbol);
        } catch (const std::exception& e) {
          Logger::log(std::string("ERROR: ") + e.what(), Logger::ERROR);
        }
        if (!clip) {
          // Reset before `failed` runs, so a callback that starts another load does not lose its
          // new token.
          _loader.reset();
          if (failed) failed();
          return;
        }
        _clip = clip;
        if (arrived) arrived(clip);
      },
      [this, path, failed](const runtime::LoadError& error) {
        Logger::log(path + " : " + error.what(), Logger::ERROR);
        _loader.reset();
        if (failed) failed();
      });
}

void LaterAnimation::unload() {
  _loader.reset();
  if (!_clip) return;
  // Moving the pointer out empties `_clip` first, while the local keeps the clip alive until it is
  // off its parent.
  auto clip = std::move(_clip);
  clip->stop();
  if (auto* parent = clip->parent()) parent->removeChild(*clip);
}

bool LaterAnimation::atEnd() const {
  return _clip && _clip->currentFrame() >= _clip->totalFrames();
}

}  // namespace umbrakor::game
