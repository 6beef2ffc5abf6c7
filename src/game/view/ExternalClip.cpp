/*
 * Fills a placeholder clip with external content, either handed over by the screen controller or
 * fetched through the load queue. Both constructors end in setUp, which picks one of these two
 * routes. On the loading route the result arrives in onLoadComplete or onError, and _extension
 * tells how far the attempts have come: a failed movie turns it into "jpg" and runs load again,
 * and an empty value means there is nothing left to try. When the content is a movie clip, its
 * frame labels can be watched until dispose detaches it.
 */
#include "game/view/ExternalClip.h"

#include <algorithm>

#include "game/control/FrameController.h"
#include "game/interaction/IClipController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

namespace {
// The asset's name in a placeholder's name "exNN_NAME" starts at the sixth character.
constexpr std::size_t kNameStart = 5;
}  // namespace

ExternalClip::ExternalClip(const std::string& name, bool isPreloaded, std::string extension,
                           bool useFullName)
    : _extension(std::move(extension)) {
  // The name has to be set before setUp runs, because both routes derive the asset from it.
  if (!name.empty()) setName(name);
  setUp(isPreloaded, useFullName);
}

ExternalClip::ExternalClip(const runtime::ClipInit& init) : MovieClip(init), _extension("movie") {
  setUp(true, false);
}

ExternalClip::~ExternalClip() = default;

namespace {
// "ex01_help_screen" lies at "01/help_screen"; a full name is the path itself.
std::string urlFor(const std::string& name, bool useFullName) {
  // Names of five characters or fewer have nothing after the prefix and are used unchanged; the
  // check also keeps both substr calls in range.
  if (useFullName || name.size() <= kNameStart) return name;
  return name.substr(2, 2) + "/" + name.substr(kNameStart);
}
}  // namespace

// Has to build the same path as load does, so the two formats change together: "ex01_help_screen"
// with "movie" gives "external/01/help_screen.movie".
std::string ExternalClip::pathFor(const std::string& name, const std::string& extension,
                                  bool useFullName) {
  return "external/" + urlFor(name, useFullName) + "." + extension;
}

void ExternalClip::setUp(bool isPreloaded, bool useFullName) {
  removeChildren();
  setMouseEnabled(false);
  setMouseChildren(false);
  if (isPreloaded) {
    takePreloaded();
    return;
  }
  _url = urlFor(DisplayObject::name(), useFullName);
  load();
}

// Leaves the placeholder empty, calling neither onLoaded nor onLoadError, when the model, its
// screen controller, a long enough name or the content is absent.
void ExternalClip::takePreloaded() {
  IModel* model = GameParams::model;
  if (model == nullptr || model->screenController() == nullptr) return;
  const std::string full = DisplayObject::name();
  if (full.size() <= kNameStart) return;
  // Preloaded content is looked up without the number: "ex01_help_screen" asks for "help_screen".
  auto content = model->screenController()->getExternalContent(full.substr(kNameStart));
  if (!content) return;
  content->setMouseEnabled(false);
  _child = content;
  addChild(content);
  // The registry needs this placeholder shared; it is, once the frame that made it is over.
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] {
    auto* clips = GameParams::model != nullptr ? GameParams::model->clipController() : nullptr;
    auto self = std::dynamic_pointer_cast<ExternalClip>(shared());
    if (clips != nullptr && self) clips->addToClipsVector(self);
  });
}

void ExternalClip::load() {
  auto* queue = GameParams::context;
  if (queue == nullptr || _extension.empty()) return;
  // The queue's callbacks capture this, so each attempt passes the token of its own owner, and
  // dropping or replacing _loader lets that token expire.
  _loader = std::make_shared<runtime::LifetimeOwner>();
  const std::string path = "external/" + _url + "." + _extension;
  auto failed = [this, path](const runtime::LoadError& error) {
    onError(path + " (" + error.what() + ")");
  };
  if (_extension == "movie") {
    // The symbol is the last part of the path: "01/help_screen" gives "help_screen". Without a
    // slash, npos + 1 wraps to 0 and the whole path is taken.
    const std::string symbol = _url.substr(_url.find_last_of('/') + 1);
    queue->loadMovie(
        path, _loader->lifeToken(),
        [this, symbol, path](const runtime::MovieDataPtr& movie) {
          std::string name = symbol;
          // A movie holding a single symbol is accepted whatever that symbol is called; with
          // several, the name has to match.
          if (!movie->symbols.contains(name) && movie->symbols.size() == 1) {
            name = movie->symbols.begin()->first;
          }
          auto clip = runtime::ClassRegistry::instantiate(movie, name, name);
          if (clip) {
            onLoadComplete(clip);
          } else {
            // A movie that loaded but gave no clip counts as a failed load, so the picture is
            // tried next.
            onError(path);
          }
        },
        failed);
    return;
  }
  queue->loadImage(
      path, _loader->lifeToken(),
      [this](const runtime::ImagePtr& image) {
        onLoadComplete(std::make_shared<runtime::Bitmap>(image));
      },
      failed);
}

void ExternalClip::onLoadComplete(std::shared_ptr<runtime::DisplayObject> content) {
  // An empty extension makes any later load call return at once.
  _extension.clear();
  _child = std::move(content);
  if (auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(_child)) {
    container->setMouseEnabled(false);
  }
  addChild(_child);
  // The callback is moved out before the call, so it runs once and may set a new onLoaded itself.
  if (auto loaded = std::exchange(onLoaded, nullptr)) loaded();
}

void ExternalClip::onError(const std::string& reason) {
  Logger::log("ExternalClip.onError : NIE UDAŁO SIĘ WGRAĆ PLIKU: " + reason, Logger::ERROR);
  // The retry ends after one round: "movie" becomes "jpg", and when that fails too this branch is
  // skipped and onLoadError is told. A clip that began with another extension gets a single
  // attempt.
  if (_extension == "movie") {
    _extension = "jpg";
    load();
    return;
  }
  _extension.clear();
  if (auto failed = std::exchange(onLoadError, nullptr)) failed();
}

std::shared_ptr<runtime::MovieClip> ExternalClip::clip() const {
  return std::dynamic_pointer_cast<runtime::MovieClip>(_child);
}

// Does nothing before the content has arrived, for a picture, or while a watch is already running,
// so call it from onLoaded or later.
void ExternalClip::watchFrameLabels(std::function<void(const std::string&)> handler,
                                    std::vector<std::string> stopLabels) {
  auto content = clip();
  if (!content || _useFrameLabels) return;
  _useFrameLabels = true;
  _onFrameLabel = std::move(handler);
  _stopOnLabels = std::move(stopLabels);
  content->addEventListener(runtime::Event::FRAME_CONSTRUCTED, this, &ExternalClip::onContentFrame);
}

// Reports a label once on reaching it. For frames labelled a, a, none, a the handler runs on the
// first and the fourth, because the unlabelled frame clears _lastLabel.
void ExternalClip::onContentFrame(runtime::Event& /*event*/) {
  auto content = clip();
  if (!content) return;
  const auto label = content->currentFrameLabel();
  if (!label || *label == _lastLabel) {
    if (!label) _lastLabel.clear();
    return;
  }
  _lastLabel = *label;
  // Stopping comes before the handler, so a handler that restarts the content has the last word.
  if (std::find(_stopOnLabels.begin(), _stopOnLabels.end(), *label) != _stopOnLabels.end()) {
    content->stop();
  }
  if (auto handler = _onFrameLabel) handler(*label);
}

void ExternalClip::removeLoader() { _loader.reset(); }

void ExternalClip::dispose() {
  if (_child) {
    // The listener has to go while _child is still set, since clip() reads it.
    if (_useFrameLabels) {
      if (auto content = clip()) {
        content->removeEventListener(runtime::Event::FRAME_CONSTRUCTED, this,
                                     &ExternalClip::onContentFrame);
      }
      _useFrameLabels = false;
      _stopOnLabels.clear();
    }
    if (auto* parent = _child->parent()) parent->removeChild(*_child);
    _child.reset();
  }
  // Runs even without content, which is what ends a load still under way.
  removeLoader();
}

}  // namespace umbrakor::game
