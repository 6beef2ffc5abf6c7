/*
 * Runs one change of screen as a chain of callbacks. init picks the content and tweenIn raises the
 * backdrop; backdropComplete then reports ready, at once or after a press when there is text.
 * tweenOut reverses this and ends in backdropGone, which reports the end one frame later. Blackout
 * holds the backdrop and is shared with other fades, so tweenOut checks that it still belongs here
 * before lowering it.
 */
#include "game/view/components/Cutscene.h"

#include <cmath>

#include "game/control/FrameController.h"
#include "game/events/GameEvent.h"
#include "game/model/GameModel.h"
#include "game/params/CutsceneParams.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Blackout.h"
#include "game/utils/Logger.h"
#include "runtime/display/tween/Tween.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

Cutscene::Cutscene(runtime::EventDispatcher* dispatcher) : _dispatcher(dispatcher) {
  setName("cutscene");
}

void Cutscene::send(const char* type) {
  GameEvent event(type);
  dispatchEvent(event);
}

void Cutscene::init(const std::string& kind, double fadeInTime, double /*visibleTime*/,
                    const std::string& text) {
  // A text cutscene replaces both fade times below, so the caller's fadeInTime counts for the
  // other kinds.
  _fadeInTime = fadeInTime < 0 ? GameParams::TIME_CUTSCENE_IN : fadeInTime;
  _fadeOutTime = GameParams::TIME_CUTSCENE_OUT;
  _readyAtBlack = true;
  if (kind == CONTENT_TEXT) {
    _fadeInTime = GameParams::TIME_BLACKOUT_TEXT_IN;
    _fadeOutTime = GameParams::TIME_BLACKOUT_TEXT_OUT;
    _text = text;
    // Black alone isn't enough for a story: backdropComplete will wait for a press before it sends
    // CUTSCENE_READY.
    _readyAtBlack = false;
    _textClip = std::make_shared<CutsceneText>();
    const auto* params = GameModel::getInstance().cutsceneParams();
    const std::uint32_t color = params != nullptr ? params->textColor : 0xFFFFFF;
    _textClip->setText(text, "", NAN, NAN, nullptr, nullptr, 1, color);
    // The text stays invisible while the backdrop darkens; backdropComplete fades it in.
    _textClip->setAlpha(0);
    tweenIn();
    addChild(_textClip);
    return;
  }
  const std::string& image = GameModel::getInstance().cutsceneImage;
  // An image cutscene with no image name falls through to the bare backdrop.
  if (kind == CONTENT_IMAGE && !image.empty()) {
    loadPicture(image);
    return;
  }
  tweenIn();
}

void Cutscene::loadPicture(const std::string& name) {
  auto* queue = GameParams::context;
  if (queue == nullptr) {
    tweenIn();
    return;
  }
  // The load callbacks capture a bare `this`, so they are tied to this owner's token; dispose()
  // drops the owner.
  _loader = std::make_shared<runtime::LifetimeOwner>();
  queue->loadImage(
      "cutscene/" + name + ".png", _loader->lifeToken(),
      [this](const runtime::ImagePtr& image) { pictureLoaded(image); },
      [this](const runtime::LoadError& error) {
        // The change must go on: the backdrop fades in without the picture.
        Logger::log(std::string("Cutscene :: ") + error.what(), Logger::ERROR);
        tweenIn();
      });
}

void Cutscene::pictureLoaded(const runtime::ImagePtr& image) {
  _picture = std::make_shared<runtime::Bitmap>(image);
  ScreenSize::update();
  // Centred and cut to whole units: an area of 1000 and a picture of 801 give 99.5, so 99. A
  // picture wider than the area gets a negative x and overhangs both sides.
  _picture->setX(std::trunc((static_cast<float>(ScreenSize::scaledWidth) - _picture->width()) / 2));
  _picture->setY(
      std::trunc((static_cast<float>(ScreenSize::scaledHeight) - _picture->height()) / 2));
  // The fade waits for the picture, so a slow load delays the backdrop and with it CUTSCENE_READY.
  tweenIn();
  addChild(_picture);
}

void Cutscene::tweenIn() {
  const auto* params = GameModel::getInstance().cutsceneParams();
  const unsigned color = params != nullptr ? params->bgColor : 0;
  const Rect visible = ScreenSize::visibleScreenSize.value_or(
      Rect{0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT});
  // The second callback passed to Blackout is the end of the whole cutscene; tweenOut relies on it
  // when Blackout::hide succeeds.
  auto self = std::static_pointer_cast<runtime::DisplayObjectContainer>(shared());
  Blackout::show(
      self, [this] { backdropComplete(); }, [this] { backdropGone(); }, _fadeInTime, visible.width,
      visible.height, false, true, visible.x, 0, color, 1);
  // The backdrop goes beneath what the cutscene shows.
  if (auto rect = Blackout::blackClip()) addChildAt(rect, 0);
}

void Cutscene::backdropComplete() {
  if (_readyAtBlack) {
    send(GameEvent::CUTSCENE_READY);
    return;
  }
  setButtonMode(true);
  runtime::TweenOptions options;
  options.owner = lifeToken();
  // Presses count once the text is fully shown; one made during its fade-in doesn't skip the
  // story.
  options.onComplete = [this] {
    addEventListener(InteractiveParams::DOWN, this, &Cutscene::onPress);
    _listening = true;
  };
  if (_textClip) {
    runtime::Tween::to(_textClip, GameParams::TIME_CUTSCENE_TEXT_IN,
                       {{runtime::TweenProperty::Alpha, 1.0F}}, options);
  } else {
    options.onComplete();
  }
}

void Cutscene::onPress(runtime::Event& /*event*/) {
  // The listener goes before the event is sent, so one story gives one CUTSCENE_READY however
  // often the player presses.
  removeEventListener(InteractiveParams::DOWN, this, &Cutscene::onPress);
  _listening = false;
  setButtonMode(false);
  send(GameEvent::CUTSCENE_READY);
}

void Cutscene::tweenOut() {
  auto fadeBackdrop = [this] {
    const auto rect = Blackout::blackClip();
    // When hide takes the job, backdropGone comes from the callback given in tweenIn, so this path
    // must not call it as well.
    if (rect && rect->parent() == this && Blackout::hide(_fadeOutTime)) return;
    // Another fade took the backdrop over: fade out alone, so the player is never left black.
    runtime::TweenOptions options;
    options.owner = lifeToken();
    options.onComplete = [this] { backdropGone(); };
    runtime::Tween::to(shared(), _fadeOutTime, {{runtime::TweenProperty::Alpha, 0.0F}}, options);
  };
  // With text the two fades run one after the other: first the words, then the backdrop.
  if (_textClip) {
    runtime::TweenOptions options;
    options.owner = lifeToken();
    options.onComplete = fadeBackdrop;
    runtime::Tween::to(_textClip, GameParams::TIME_CUTSCENE_TEXT_OUT,
                       {{runtime::TweenProperty::Alpha, 0.0F}}, options);
    return;
  }
  fadeBackdrop();
}

void Cutscene::backdropGone() {
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] {
    // The parameters are cleared before the event goes out, so a listener that sets new ones for
    // the next change keeps them.
    if (auto* params = GameModel::getInstance().cutsceneParams()) params->clear();
    send(GameEvent::CUTSCENE_HIDDEN);
  });
}

// Fades nothing and releases nothing; it just sends the event.
void Cutscene::hide() { send(GameEvent::CUTSCENE_WAITING_FOR_GC); }

void Cutscene::dispose() {
  if (_listening) {
    removeEventListener(InteractiveParams::DOWN, this, &Cutscene::onPress);
    _listening = false;
  }
  setButtonMode(false);
  if (_picture) {
    if (auto* parent = _picture->parent()) parent->removeChild(*_picture);
    _picture.reset();
  }
  if (_textClip) {
    // The tween is stopped before the clip is let go, since its completion would start listening
    // for presses or fade the backdrop of a cutscene already cleared.
    runtime::Tween::killTweensOf(*_textClip);
    if (auto* parent = _textClip->parent()) parent->removeChild(*_textClip);
    _textClip->dispose();
    _textClip.reset();
    _text.clear();
  }
  _loader.reset();
}

}  // namespace umbrakor::game
