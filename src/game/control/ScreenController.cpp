/*
 * Carries one screen record through building, showing, freezing and disposal, taking config,
 * accelerometer and display layers from the GameModel singleton. init() or the last finished asset
 * leads to initScreen() and addScreenToContainer(); asyncAdd() then moves one child a frame until
 * screenReady() reports the end. Work spread over frames hangs on a lifetime token: dropping
 * _assetsQueue silences pending loads, while fades and pans follow the controller's own token.
 * freeze() keeps the pan's value, target and remaining time so that restore() can resume it;
 * disposeScreen() ends it.
 */
#include "game/control/ScreenController.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "game/control/AccController.h"
#include "game/control/FrameController.h"
#include "game/control/TimelineController.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/ScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/ISoundController.h"
#include "game/model/Containers.h"
#include "game/model/GameModel.h"
#include "game/params/GameParams.h"
#include "game/params/ScreenSize.h"
#include "game/params/ScreenState.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/view/ScreenCore.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {

// Milliseconds on the stage host's clock, used for pan deadlines. Without a stage it is a constant
// 0, so a running pan's remaining time does not shrink.
double nowMs() {
  auto* stage = runtime::Stage::current();
  return stage != nullptr ? stage->host().now() * 1000.0 : 0.0;
}

// Switches the object and its children together; an object that is not a container is left as it
// is.
void setInput(runtime::DisplayObject& object, bool enabled) {
  auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(&object);
  if (container == nullptr) return;
  container->setMouseEnabled(enabled);
  container->setMouseChildren(enabled);
}

}  // namespace

// The two sprites live as long as the controller and are reused for each screen, so
// screenContainer() and screenDummy() do not return null.
ScreenController::ScreenController(runtime::EventDispatcher* dispatcher)
    : _dispatcher(dispatcher),
      _screenContainer(std::make_shared<runtime::Sprite>()),
      _screenDummy(std::make_shared<runtime::Sprite>()),
      _panX(std::make_shared<float>(0)) {
  _screenContainer->setName("screenContainer");
  _screenDummy->setName("screenDummy");
}

ScreenController::~ScreenController() { _lectorTimeout.cancel(); }

GameModel& ScreenController::model() const { return GameModel::getInstance(); }

// Must be called before the children have finished moving: screenReady() takes the callback once,
// and one set later waits for the next screen.
void ScreenController::setOnScreenReady(Callback callback) {
  _onScreenReady = std::move(callback);
  _isScreenReady = false;
}

// The previous state is saved before the new one overwrites it, and the event goes out last, so
// listeners see both. Without a record nothing happens; without a dispatcher only the record
// changes.
void ScreenController::setState(const std::string& state) {
  if (!_vo) return;
  _vo->setPrevState(_vo->state());
  _vo->setState(state);
  if (_dispatcher != nullptr) {
    ScreenEvent event(ScreenEvent::STATE_CHANGED, _vo);
    _dispatcher->dispatchEvent(event);
  }
}

// ---- building ---------------------------------------------------------------------------------

void ScreenController::init(std::shared_ptr<ScreenVO> vo, ContainerPtr parent, int index) {
  // The record is stored before the parent is checked, so a call without a parent still replaces
  // it although nothing is built.
  _vo = std::move(vo);
  if (!parent) {
    Logger::log("ScreenController.init :: CONTAINTER NIE MOŻE BYĆ PUSTY", Logger::ERROR);
    return;
  }
  _screenParent = std::move(parent);
  _screenDisplayIndex = index;
  if (_vo && _vo->toload && !_vo->toload->empty()) {
    loadExternalAssets();
    return;
  }
  initScreen();
  addScreenToContainer();
}

// Dropping the old queue comes before the new counter is set; otherwise a late callback of the old
// loads would count against the new ones.
void ScreenController::loadExternalAssets(std::shared_ptr<ScreenVO> externalVO) {
  model().cleanGC();
  disposeExternal();
  _assetsQueue = std::make_shared<runtime::LifetimeOwner>();
  const auto vo = externalVO ? externalVO : _vo;
  // Assets of an "intro" record are only loaded; for other types the end of loading also builds
  // the screen.
  _autoInitScreen = !vo || vo->type() != "intro";
  auto* queue = GameParams::context;
  if (!vo || !vo->toload || queue == nullptr) {
    // Nothing to load still completes on a later frame, like any queue.
    _assetsPending = 1;
    FrameController::getInstance().addNextFrameFunctionFor(_assetsQueue->lifeToken(),
                                                           [this] { assetDone(); });
    return;
  }
  const auto& names = *vo->toload;
  // One more than the number of files: the extra count belongs to the deferred call after the
  // loop. Two names give 3, so the loads alone cannot complete the queue, and an empty list still
  // completes through that call.
  _assetsPending = static_cast<int>(names.size()) + 1;
  const auto owner = _assetsQueue->lifeToken();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A copy, because the callbacks that capture it run after this loop turn is over.
    const std::string name = names[i];
    LoadParams params;
    // Parameters pair with names by index. A shorter list leaves the remaining names with default
    // parameters, and an empty type then means a movie.
    if (vo->toloadParams && i < vo->toloadParams->size()) params = (*vo->toloadParams)[i];
    const std::string ext = params.type.empty() ? ScreenVO::MOVIE_EXTENSION : params.type;
    // The loaders count from the assets folder.
    std::string path = "external/";
    // The url is joined without a separator, so it has to bring its own slash: url "a/", name
    // "door" and type "mp3" give "external/a/door.mp3".
    path += params.url;
    path += name;
    path += ".";
    path += ext;
    auto failed = [this, name](const runtime::LoadError& e) { assetLoadError(name, e); };
    if (ext == ScreenVO::MOVIE_EXTENSION) {
      queue->loadMovie(
          path, owner,
          [this, name](const runtime::MovieDataPtr& movie) {
            _loadedMovies[name] = movie;
            assetDone();
          },
          failed);
    } else if (ext == "mp3") {
      queue->loadSound(
          path, owner,
          [this, name](const runtime::SoundBytes& bytes) {
            _loadedSounds[name] = bytes;
            assetDone();
          },
          failed);
    } else {
      queue->loadImage(
          path, owner,
          [this, name](const runtime::ImagePtr& image) {
            _loadedImages[name] = image;
            assetDone();
          },
          failed);
    }
  }
  queue->defer(owner, [this] { assetDone(); });
}

// A failed file is logged and counted as done, so one missing asset cannot hold the screen back.
// Later lookups by its name simply find nothing.
void ScreenController::assetLoadError(const std::string& name, const runtime::LoadError& error) {
  Logger::log(std::string("ASSETS LOADING ERROR: ") + name + " : " + error.what(), Logger::ERROR);
  assetDone();
}

// Each load, successful or not, and the deferred call pass here once. With two files the count
// runs 3, 2, 1, 0 and only the last step goes on.
void ScreenController::assetDone() {
  if (--_assetsPending > 0) return;
  assetsLoadingCompleted();
}

void ScreenController::assetsLoadingCompleted() {
  // The flag is put back to true after one load without a build, and the screen is then left to a
  // separate call.
  if (!_autoInitScreen) {
    _autoInitScreen = true;
    return;
  }
  initScreen();
  addScreenToContainer();
}

// The queue goes first so that no load can fill the maps again. Shown clips are taken off their
// parents because a parent would otherwise keep them on display after the maps are emptied.
void ScreenController::disposeExternal() {
  _assetsQueue.reset();
  _assetsPending = 0;
  for (auto& [name, shown] : _shown) {
    if (auto* parent = shown->parent()) parent->removeChild(*shown);
  }
  _shown.clear();
  _loadedMovies.clear();
  _loadedImages.clear();
  _loadedSounds.clear();
}

// Gives one clip per name: a second request returns the same instance, so adding it elsewhere
// moves it. Null means the movie is not loaded, has no fitting symbol or could not be
// instantiated; a null is not remembered, so a later call tries again.
ContainerPtr ScreenController::getExternalContent(const std::string& name) {
  if (const auto shown = _shown.find(name); shown != _shown.end()) return shown->second;
  const auto found = _loadedMovies.find(name);
  if (found == _loadedMovies.end() || !found->second) return nullptr;
  const auto& movie = found->second;
  std::string symbol = name;
  // For "map", a movie holding "map" and "pin" gives "map", one holding only "pin" gives "pin",
  // and one holding "pin" and "door" gives null, since the choice would be arbitrary.
  if (!movie->symbols.contains(symbol)) {
    if (movie->symbols.size() != 1) return nullptr;
    symbol = movie->symbols.begin()->first;
  }
  auto clip = runtime::ClassRegistry::instantiate(movie, symbol, name);
  if (clip) _shown[name] = clip;
  return clip;
}

SoundPtr ScreenController::getLoadedSound(const std::string& name) {
  // Sounds reach the mixer through the sound controller by name; nothing is decoded here.
  (void)name;
  return nullptr;
}

void ScreenController::initScreen() {
  if (_screen) dispose();
  auto& m = model();
  // The class is chosen by the indices in the config, not by the record, so the config must
  // already point at the new screen. The record only decides whether the zoom index counts too.
  const auto* config = m.config();
  if (!_vo || config == nullptr) return;
  _screen = _vo->type() == "zoom"
                ? m.getScreenZoomClass(config->screenIndex(), config->zoomScreenIndex())
                : m.getScreenClass(config->screenIndex());
  if (!_screen) {
    // A slot without a class still gives a screen, so the change ends and nobody waits in black.
    Logger::log(fmt::format("ScreenController :: no class for screen {} ({})",
                            config->screenIndex(), _vo->type()),
                Logger::ERROR);
    _screen = std::make_shared<ScreenCore>();
  }
  _screen->setModel(&m);
  _screen->stop();
  _screen->setMouseEnabled(false);
  // Layers are bound while their clips are still direct children of the screen; once asyncAdd()
  // has moved them, getChildByName() on the screen would no longer find them.
  if (!_vo->layers.empty()) initLayers();
}

void ScreenController::initLayers() {
  if (!_screen || !_vo) return;
  auto* acc = model().accelerometer();
  const int n = static_cast<int>(_vo->layers.size());
  for (int i = 0; i < n; ++i) {
    const auto& layer = _vo->layers[static_cast<std::size_t>(i)];
    auto clip = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
        _screen->getChildByName(layer.clipName));
    // A skipped entry still uses up its index, so the "default" factors of the other layers do not
    // shift.
    if (!clip) continue;
    const auto factor = layerFactor(layer.factor, i, n);
    if (!factor) continue;
    auto object = std::make_shared<PerspectiveObject>();
    // Kept here as well as in the accelerometer, because disposeScreen() has to dispose each layer
    // itself.
    _layers.push_back(object);
    if (acc != nullptr) acc->addUpdater(object);
    object->init(clip, *factor);
  }
}

// "default" spreads the factors evenly by position: with four layers they are 0.25, 0.5, 0.75 and
// 1. Other text must parse as a number, or the entry makes no layer.
std::optional<double> ScreenController::layerFactor(const std::string& factor, int i, int n) {
  double value = 0;
  if (factor == "default") {
    value = static_cast<double>(i + 1) / n;
  } else {
    const auto parsed = NumberText::parse(factor);
    if (!parsed) return std::nullopt;
    value = *parsed;
  }
  // Written as a negation so that NaN is refused together with zero and negatives. It also keeps
  // the special factor -1 from reaching PerspectiveObject::init().
  if (!(value > 0)) return std::nullopt;
  return value;
}

void ScreenController::addScreenToContainer() {
  if (!_screenParent || !_screen) return;
  _screen->setScreenParent(_screenParent);
  _screen->setScreenVO(_vo);
  // Excluded clips go before the children are counted, so _childs covers only those that will
  // really be moved.
  killExcluded();
  placeContainer();
  _childs = static_cast<unsigned>(_screen->numChildren());
  _currentChild = 0;
  _moving = false;
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] { asyncAdd(); });
}

// Both branches leave the dummy directly above the container. In the second, both go in at the
// same index, so the container, added last, pushes the dummy one place up.
void ScreenController::placeContainer() {
  if (_screenDisplayIndex < 0) {
    _screenParent->addChild(_screenContainer);
    _screenParent->addChild(_screenDummy);
  } else {
    // Clamped to the end of the list: index 5 in a parent with three children becomes 3.
    const int index = std::min(_screenDisplayIndex, _screenParent->numChildren());
    _screenParent->addChildAt(_screenDummy, index);
    _screenParent->addChildAt(_screenContainer, index);
  }
}

// Moves one child per call, and the first call hooks itself to ENTER_FRAME. With three children
// the fourth call finds nothing left, unhooks and schedules screenReady() for a later frame.
void ScreenController::asyncAdd() {
  if (_screen && _currentChild < _childs && _screen->numChildren() > 0) {
    if (!_moving) {
      _moving = true;
      _screenContainer->addEventListener(runtime::Event::ENTER_FRAME, this,
                                         &ScreenController::onMoveFrame);
    }
    // Adding a child to a new parent takes it from the old one, so index 0 is the next child each
    // time and the stacking order is kept.
    _screenContainer->addChild(_screen->getChildAt(0));
    ++_currentChild;
    return;
  }
  if (_moving) {
    _moving = false;
    _screenContainer->removeEventListener(runtime::Event::ENTER_FRAME, this,
                                          &ScreenController::onMoveFrame);
  }
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] { screenReady(); });
}

void ScreenController::onMoveFrame(runtime::Event& /*event*/) { asyncAdd(); }

void ScreenController::screenReady() {
  // The callback is emptied before it runs, so it fires once and may set a new one.
  // isScreenReady() turns true only after it returns.
  if (auto ready = std::exchange(_onScreenReady, nullptr)) ready();
  _isScreenReady = true;
}

void ScreenController::killExcluded() {
  if (!_vo || !_screen || _vo->exclude.empty()) return;
  removeElements(*_screen, _vo->exclude);
}

// An element with nested elements is only a path: "room" holding "lamp" removes the lamp and keeps
// the room. If the named child is not a container, the nesting is ignored and the child itself is
// removed.
void ScreenController::removeElements(runtime::DisplayObjectContainer& parent,
                                      const XmlList& elements) {
  for (const auto& element : elements) {
    const std::string name = element.attribute("name").as_string();
    auto* clip = dynamic_cast<runtime::MovieClip*>(&parent);
    auto child = clip != nullptr ? clip->child(name) : parent.getChildByName(name);
    if (!child) continue;
    XmlList nested;
    for (const auto& sub : element.children("element")) nested.push_back(sub);
    auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child);
    if (!nested.empty() && container) {
      removeElements(*container, nested);
      continue;
    }
    if (auto* owner = child->parent()) owner->removeChild(*child);
    // Whoever still holds a reference to the removed clip gets it hidden and stopped, even if it
    // is added again.
    child->setVisible(false);
    if (auto movie = std::dynamic_pointer_cast<runtime::MovieClip>(child)) movie->stop();
  }
}

// ---- starting, freezing -----------------------------------------------------------------------

void ScreenController::start() {
  setState(ScreenState::ACTIVE);
  auto& m = model();
  if (_screen) {
    // Set before start() so that the screen can already read it there.
    _screen->doorIn = m.doorINSelected;
    _screen->start();
  }
  if (!_vo || _vo->type() != "screen" || m.accelerometer() == nullptr) return;
  const double shift = m.maxAccShift();
  // A position saved by zoomToPoint() wins over the door and is used once, so returning from a
  // zoom shows the room where it was left.
  if (!std::isnan(_lastPositionX)) {
    m.accelerometer()->updateAccWithPoint(Point{_lastPositionX, 0});
    _lastPositionX = NAN;
    return;
  }
  const auto door = m.doorOUTSelected();
  if (!door) return;
  // With a shift of 200, "left" gives -200, "right" gives 200 and "exact" with a door position of
  // 150 gives -50. Any other value stays at 0, the middle.
  double x = 0;
  if (door->x == "left") {
    x = -shift;
  } else if (door->x == "right") {
    x = shift;
  } else if (door->x == "exact") {
    x = -shift + door->positionX();
  }
  m.accelerometer()->updateAccWithPoint(Point{x, 0});
}

void ScreenController::freeze() {
  // A second freeze does nothing, so the accelerometer and timelines are not stopped again.
  if (_vo && _vo->state() == ScreenState::FROZEN) return;
  setState(ScreenState::FROZEN);
  if (_screen) _screen->freeze();
  // Only the tween is dropped. accAnimateValue, _accAnimateTo and _accAnimateTime stay, and
  // restore() builds a new tween from them.
  if (_panTween) {
    _panTween->kill();
    _panTween.reset();
  }
  TimelineController::stop();
  stopAccelerometer();
}

void ScreenController::restore() {
  setState(ScreenState::ACTIVE);
  if (_screen) _screen->restore();
  TimelineController::play();
  // Moves the deadline by the length of the pause. A 6 second pan frozen after 2 seconds has about
  // 4000 ms left and takes that long from now.
  _accAnimateStopTime = nowMs() + _accAnimateTime;
  if (accAnimateValue && _accAnimateTo) {
    // A pan frozen before its first step still has all of its time left.
    const double seconds = _accAnimateTime / 1000.0;
    // The small minimum lets a pan frozen at its very end still finish through the tween, so its
    // completion callback runs. The return below keeps the accelerometer from being started during
    // the pan.
    startPanTween(seconds > 0 ? seconds : 0.001, runtime::Ease::QuadOut, nullptr);
    return;
  }
  startAccelerometer();
}

// Acts only for records that ask for the accelerometer, and leaves a running one alone.
void ScreenController::startAccelerometer() {
  if (!_vo || !_vo->useAccelerometer()) return;
  auto& acc = model().accController;
  if (!acc || acc->isRunning()) return;
  acc->setPaused(false);
  acc->setUseAccelerometer(true);
}

void ScreenController::stopAccelerometer() {
  if (!_vo || !_vo->useAccelerometer()) return;
  auto& acc = model().accController;
  if (!acc) return;
  acc->setPaused(true);
  acc->setUseAccelerometer(false);
}

void ScreenController::updateOnScreenStarted() {
  auto* dialogs = model().dialogController();
  // A dialog in progress keeps the accelerometer off, but the screen is told of its start either
  // way.
  if (dialogs == nullptr || !dialogs->isDialogInProgress()) startAccelerometer();
  if (_screen) _screen->screenStarted();
}

// ---- blocking, blackout, pan --------------------------------------------------------------------

void ScreenController::setScreenBlocked(bool blocked) {
  // Blocks are not counted: however many callers asked for one, a single unblock lifts it.
  if (blocked == _screenBlocked) return;
  _screenBlocked = blocked;
  if (auto* acc = model().accelerometer()) acc->setPaused(blocked);
  auto* layers = model().containers();
  // Between screens the parent is forgotten; the screen layer is still the one to switch.
  if (auto parent = _screenParent ? _screenParent : (layers ? layers->screen : nullptr)) {
    setInput(*parent, !blocked);
  }
  if (layers != nullptr && layers->navigation) {
    // Navigation is switched child by child; the input flags of the layer itself stay untouched.
    for (const auto& child : layers->navigation->children()) setInput(*child, !blocked);
  }
}

void ScreenController::unblockScreen() {
  if (_screenBlocked) setScreenBlocked(false);
  // A screen may have switched the layer's input itself; the next one starts with it on.
  auto* layers = model().containers();
  if (auto parent = _screenParent ? _screenParent : (layers ? layers->screen : nullptr)) {
    setInput(*parent, true);
  }
}

void ScreenController::blackout(bool block, Callback onBlack, Callback onFinish, double time) {
  // A second blackout replaces the first: its rectangle goes, its callbacks never run.
  if (_black) {
    runtime::Tween::killTweensOf(*_black);
    if (auto* parent = _black->parent()) parent->removeChild(*_black);
    _black.reset();
  }
  _onBlackVisibleHandler = std::move(onBlack);
  _onBlackFinishHandler = std::move(onFinish);
  // The time is for one direction, so the default takes 1 second to black and another second back.
  _blackoutTime = std::isnan(time) ? 1.0 : time;
  if (block) setScreenBlocked(true);
  auto* layers = model().containers();
  if (layers == nullptr) return;
  ScreenSize::update();
  _black = std::make_shared<runtime::Shape>();
  _black->addRect({0, 0, static_cast<float>(ScreenSize::scaledWidth),
                   static_cast<float>(ScreenSize::scaledHeight)},
                  0x000000);
  _black->setAlpha(0);
  layers->cutscene->addChild(_black);
  runtime::TweenOptions options;
  options.owner = lifeToken();
  // Identifies this fade. onBlack may start another blackout or dispose the screen, and comparing
  // with _black afterwards stops this completion from fading out a rectangle that is not its own.
  const auto black = _black;
  options.onComplete = [this, black] {
    if (_black != black) return;
    if (auto visible = std::exchange(_onBlackVisibleHandler, nullptr)) visible();
    if (_black == black) continueBlackout();
  };
  runtime::Tween::to(_black, _blackoutTime, {{runtime::TweenProperty::Alpha, 1.0F}}, options);
}

void ScreenController::continueBlackout() {
  if (!_black) return;
  runtime::TweenOptions options;
  options.owner = lifeToken();
  const auto black = _black;
  options.onComplete = [this, black] {
    if (_black == black) hideBlackComplete();
  };
  runtime::Tween::to(_black, _blackoutTime, {{runtime::TweenProperty::Alpha, 0.0F}}, options);
}

// The rectangle is removed and input restored before onFinish runs, so a blackout or block started
// from that callback stays in force.
void ScreenController::hideBlackComplete() {
  runtime::Tween::killTweensOf(*_black);
  if (auto* parent = _black->parent()) parent->removeChild(*_black);
  _black.reset();
  if (_screenBlocked) setScreenBlocked(false);
  if (auto finish = std::exchange(_onBlackFinishHandler, nullptr)) finish();
}

void ScreenController::animateAccLayers(Point to, std::optional<Point> from, Callback onComplete,
                                        double time, Ease ease, bool autoUnblock) {
  // A new pan replaces the running one, whose completion callback is overwritten below and never
  // runs.
  if (_panTween) {
    _panTween->kill();
    _panTween.reset();
  }
  setScreenBlocked(true);
  _accAutoUnblock = autoUnblock;
  _accAnimateComplete = std::move(onComplete);
  auto& m = model();
  auto* acc = m.accelerometer();
  // Without a given start the pan begins where the layers are: a position of 0.5 with a shift of
  // 200 gives 100. Only x is used; y stays 0 throughout.
  const double startX = from ? from->x : (acc != nullptr ? acc->positionX() * m.maxAccShift() : 0);
  accAnimateValue = Point{startX, 0};
  if (acc != nullptr) acc->updateAccWithPoint(accAnimateValue);
  _accAnimateStopTime = nowMs() + time * 1000;
  _accAnimateTime = time * 1000;
  _accAnimateTo = to;
  startPanTween(time, runtime::Ease::QuadOut, std::move(ease));
}

// The tween itself runs linearly from 0 to 1 and the curve is applied in the setter, which lets a
// custom function replace it. From 100 to -100 at half time, QuadOut gives 0.75 and x = 100 - 200
// * 0.75 = -50.
void ScreenController::startPanTween(double seconds, runtime::Ease ease, Ease custom) {
  // Both ends are fixed here because the setter overwrites accAnimateValue at each step; reading
  // it there would make the start drift.
  const double fromX = accAnimateValue ? accAnimateValue->x : 0;
  const double toX = _accAnimateTo ? _accAnimateTo->x : 0;
  *_panX = 0;
  runtime::TweenChannel progress;
  progress.key = "pan";
  const auto panX = _panX;
  progress.get = [panX] { return *panX; };
  progress.set = [this, panX, fromX, toX, ease, custom](float p) {
    *panX = p;
    const double eased = custom ? custom(p) : runtime::ease(ease, p);
    accAnimateValue = Point{fromX + (toX - fromX) * eased, 0};
    // Kept up to date at each step, since this is the time restore() uses after a freeze.
    _accAnimateTime = std::max(0.0, _accAnimateStopTime - nowMs());
    if (auto* acc = model().accelerometer()) acc->updateAccWithPoint(accAnimateValue);
  };
  progress.to = 1;
  runtime::TweenOptions options;
  options.owner = lifeToken();
  options.ease = runtime::Ease::Linear;
  options.onComplete = [this] { accAnimateCompleted(); };
  _panTween = runtime::Tween::to(std::weak_ptr<const void>(_panX), seconds, {progress}, options);
}

void ScreenController::accAnimateCompleted() {
  _panTween.reset();
  // With autoUnblock false the screen stays blocked after the pan, and the caller has to lift the
  // block.
  if (_accAutoUnblock) {
    setScreenBlocked(false);
  } else {
    _accAutoUnblock = true;
  }
  // Taken out first and called last, after all pan state is cleared, so the callback can start the
  // next pan without having it wiped.
  auto done = std::exchange(_accAnimateComplete, nullptr);
  _accAnimateStopTime = 0;
  _accAnimateTime = 0;
  _accAnimateTo.reset();
  accAnimateValue.reset();
  if (done) done();
}

// ---- snapshot, zoom-in --------------------------------------------------------------------------

void ScreenController::setSnapshot(int width, int height, bool disposeScreenToo,
                                   const std::string& quality, double x) {
  freeze();
  if (std::isnan(x)) x = ScreenSize::position().value_or(Point{}).x;
  // The matrix outlives a replaced snapshot and is dropped only by disposeSnapshot() or dispose().
  if (!_snapshotMatrix) {
    runtime::Matrix matrix;
    matrix.tx = static_cast<float>(x);
    _snapshotMatrix = matrix;
  }
  if (!_screen || !_screenParent) return;
  ScreenSize::update();
  if (width == 0) width = static_cast<int>(ScreenSize::scaledWidth);
  if (height == 0) height = static_cast<int>(ScreenSize::scaledHeight);
  if (_snapshot) disposeSnapshotPixels();
  // Taken while the screen is still in its parent; the removal or disposal below would leave
  // nothing to draw. With a fresh matrix and x = 40, tx is 40 and the snapshot sits at -40, so the
  // offsets cancel.
  _snapshot = std::make_shared<SnapShot>(_screenParent.get(), width, height, quality, true,
                                         _snapshotMatrix);
  _snapshot->setX(static_cast<float>(-x));
  if (disposeScreenToo) {
    // false keeps _screenParent, which is needed right after this to add the snapshot.
    disposeScreen(false);
  } else {
    removeScreenFromContainer(false);
  }
  _childs = 1;
  _screenParent->addChild(_snapshot);
}

void ScreenController::zoomToPoint(double alpha) {
  auto& m = model();
  // Saved for the next start() of a "screen" record, which restores this position.
  if (auto* acc = m.accelerometer()) _lastPositionX = acc->positionX() * m.maxAccShift();
  std::shared_ptr<runtime::DisplayObject> target = _snapshot;
  if (!target) target = _screen;
  if (!target) return;
  const runtime::Point pointer = target->mousePosition();
  runtime::TweenOptions options;
  options.owner = lifeToken();
  options.onComplete = [this] {
    if (onZoomInCompleted) onZoomInCompleted();
  };
  // The offsets keep the point under the pointer in place while the scale grows from 1 to 1.5: a
  // point at 200 would land at 300 - 0.5 * 200 = 200.
  runtime::Tween::to(target, 0.75,
                     {{runtime::TweenProperty::ScaleX, 1.5F},
                      {runtime::TweenProperty::ScaleY, 1.5F},
                      {runtime::TweenProperty::X, target->x() - pointer.x * 0.5F},
                      {runtime::TweenProperty::Y, target->y() - pointer.y * 0.5F},
                      {runtime::TweenProperty::Alpha, static_cast<float>(alpha)}},
                     options);
}

// ---- taking off and disposing -------------------------------------------------------------------

void ScreenController::removeScreenFromContainer(bool setParentToNull) {
  if (auto* parent = _screenContainer->parent()) parent->removeChild(*_screenContainer);
  // The children go back to the screen, so its later stopping and disposal reaches them. Without a
  // screen they are just dropped.
  if (_screen) {
    while (_screenContainer->numChildren() > 0) _screen->addChild(_screenContainer->getChildAt(0));
  } else {
    _screenContainer->removeChildren();
  }
  if (setParentToNull) _screenParent.reset();
}

// Takes off only the container; its children and the dummy stay where they are for
// restoreScreenContainer().
void ScreenController::hideScreenContainer() {
  if (auto* parent = _screenContainer->parent()) parent->removeChild(*_screenContainer);
}

void ScreenController::restoreScreenContainer() {
  if (!_screenParent || _screenContainer->parent() != nullptr) return;
  placeContainer();
}

// Order matters: freeze and unbind the layers, return the children to the screen, then stop and
// dispose it. Stopping clips before the children are back would miss the ones already moved.
void ScreenController::disposeScreen(bool removeParent) {
  freeze();
  if (!_layers.empty()) {
    if (auto* acc = model().accelerometer()) acc->clean();
    for (const auto& layer : _layers) layer->dispose();
    _layers.clear();
  }
  TimelineController::clean();
  if (_moving) {
    _moving = false;
    _screenContainer->removeEventListener(runtime::Event::ENTER_FRAME, this,
                                          &ScreenController::onMoveFrame);
  }
  removeScreenFromContainer(removeParent);
  if (auto* parent = _screenDummy->parent()) parent->removeChild(*_screenDummy);
  // Unlike freeze(), this drops the pan for good, and its completion callback does not run.
  if (accAnimateValue) {
    if (_panTween) _panTween->kill();
    _panTween.reset();
    accAnimateValue.reset();
    _accAnimateComplete = nullptr;
  }
  // The old screen's blackout ends with it: none of its callbacks reaches the next screen.
  if (_black) {
    runtime::Tween::killTweensOf(*_black);
    if (auto* parent = _black->parent()) parent->removeChild(*_black);
    _black.reset();
  }
  _onBlackVisibleHandler = nullptr;
  _onBlackFinishHandler = nullptr;
  if (_screen) {
    stopAllClips(*_screen);
    _screen->dispose();
    _screen.reset();
  }
  disposeExternal();
  model().setScreenParams(std::nullopt);
}

// Leaves _snapshotMatrix in place so that setSnapshot() can reuse it for the next picture. The
// caller must make sure that a snapshot exists.
void ScreenController::disposeSnapshotPixels() {
  runtime::Tween::killTweensOf(*_snapshot);
  if (auto* parent = _snapshot->parent()) parent->removeChild(*_snapshot);
  _snapshot->dispose();
  _snapshot.reset();
}

void ScreenController::disposeSnapshot() {
  if (_snapshot) {
    disposeSnapshotPixels();
  } else if (_screen) {
    // Without a snapshot zoomToPoint() enlarges the screen itself, so that tween has to be stopped
    // here.
    runtime::Tween::killTweensOf(*_screen);
  }
  _snapshotMatrix.reset();
}

void ScreenController::dispose() {
  if (_screen) disposeScreen();
  if (_snapshot) disposeSnapshot();
  _snapshotMatrix.reset();
  // Comes last, so listeners hear of it after everything is gone. disposeScreen() freezes first,
  // so a disposed active screen reports FROZEN and then NULL_STATE.
  setState(ScreenState::NULL_STATE);
}

void ScreenController::stopAllClips(runtime::DisplayObjectContainer& clip) {
  // A copy: a stopped clip's script may change its parent's children.
  auto children = clip.children();
  for (const auto& child : children) {
    auto movie = std::dynamic_pointer_cast<runtime::MovieClip>(child);
    if (!movie) continue;
    movie->stop();
    stopAllClips(*movie);
  }
}

// ---- music, narrator, diagnostics -----------------------------------------------------------

std::string ScreenController::musicFor(const std::string& musicName,
                                       const std::function<bool(const std::string&)>& isTrue) {
  // "day;night:dark" splits into "day", the condition "night" and "dark". A text without a
  // semicolon is returned whole, and one with no colon after the semicolon gives its first part.
  const auto semicolon = musicName.find(';');
  if (semicolon == std::string::npos) return musicName;
  std::string first = musicName.substr(0, semicolon);
  const auto colon = musicName.find(':', semicolon);
  if (colon == std::string::npos) return first;
  const std::string condition = musicName.substr(semicolon + 1, colon - semicolon - 1);
  std::string second = musicName.substr(colon + 1);
  return isTrue && isTrue(condition) ? second : first;
}

void ScreenController::playMusic() {
  if (!_vo || _vo->musicName.empty()) return;
  auto& m = model();
  // Without a state controller the condition counts as false and the first name is played. An
  // empty choice, as in "day;night:" at night, makes no sound call at all.
  const std::string name = musicFor(_vo->musicName, [&m](const std::string& condition) {
    return m.states() != nullptr && m.states()->isConditionMet(condition, std::string("true"));
  });
  if (!name.empty() && m.soundController() != nullptr)
    m.soundController()->playSound(name, "music");
}

void ScreenController::playLector(bool delayed) {
  if (!_vo || _vo->lectorName.empty()) return;
  // This edition has no narrator clip: the delayed call only keeps its timing.
  if (delayed) {
    _lectorTimeout.cancel();
    _lectorTimeout = runtime::Timer::after(0.75, lifeToken(), [] {});
  }
}

// While a screen is being moved in, its child count falls as the container's rises. A screen id of
// -1 means that there is no record.
std::string ScreenController::traceParams() const {
  std::string text = "[ SCREEN CONTROLLER ]\n";
  text += fmt::format("\tscreen: {}\n", _vo ? _vo->id() : -1);
  text += fmt::format("\tscreen children: {}\n", _screen ? _screen->numChildren() : 0);
  text += fmt::format("\tcontainer children: {}\n", _screenContainer->numChildren());
  text += fmt::format("\tlayers: {}\n", _layers.size());
  text += std::string(65, '=');
  return text;
}

}  // namespace umbrakor::game
