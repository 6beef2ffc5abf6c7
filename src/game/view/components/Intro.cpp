/*
 * Plays the intro as numbered pages, changed while the screen is black. fadeToBlack leads to
 * nextPage, which drops the old page and loads the next; fadeIn prepares it in the dark and lifts
 * the black, and pageShown then arms what moves on. Page 3, the castle, runs by its own taps until
 * finish() reports the end. tapAction_ holds the one thing the next tap does and is empty while a
 * change is under way. Callbacks check the life token and disposed_, since fades and loads can end
 * after the intro does.
 */
#include "game/view/components/Intro.h"

#include <cmath>

#include "game/control/PerspectiveObject.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/GameSoundEvent.h"
#include "game/interaction/ClipBox.h"
#include "game/interfaces/IAccController.h"
#include "game/interfaces/ICutsceneText.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenController.h"
#include "game/model/Containers.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Blackout.h"
#include "game/utils/Logger.h"
#include "game/view/vorgath/GameText.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/loading/LoadQueue.h"

namespace umbrakor::game {

namespace {

constexpr double TEXT_BAND_BOTTOM = 620;
constexpr double CASTLE_TEXT_HEIGHT = 190;
constexpr int CASTLE_TEXT_SIZE = 24;
constexpr int CASTLE_TEXTS = 3;

}  // namespace

Intro::Intro(IModel* model) : model_(model) { setName("intro"); }

Intro::~Intro() = default;

std::function<void()> Intro::guarded(void (Intro::*step)()) {
  // A fade that outlives the intro calls back into nothing.
  return [this, token = lifeToken(), step] {
    // The token is tested first: once the intro is destroyed, reading disposed_ would touch freed
    // memory.
    if (!token.expired() && !disposed_) (this->*step)();
  };
}

ContainerPtr Intro::fadeParent() const {
  // The root of the layers, so that the black lies above every one of them.
  if (model_ && model_->containers() && model_->containers()->screen) {
    if (auto* root = model_->containers()->screen->parent()) {
      return std::static_pointer_cast<runtime::DisplayObjectContainer>(root->shared_from_this());
    }
  }
  // Without layers the direct parent takes the black, and an intro that is not on display gives
  // null.
  if (auto* p = parent()) {
    return std::static_pointer_cast<runtime::DisplayObjectContainer>(p->shared_from_this());
  }
  return nullptr;
}

// ---- start ------------------------------------------------------------------------------------

void Intro::init() {
  // Runs once; a disposed intro can't be started again.
  if (started_ || disposed_) return;
  started_ = true;
  visible_ = ScreenSize::visibleScreenSize.value_or(
      Rect{0, 0, ScreenSize::DEFAULT_WIDTH, ScreenSize::DEFAULT_HEIGHT});
  // Built here but added by nextPage, when the black is already full, so its arrival isn't seen.
  // From then on it hides whatever lies behind the pages.
  cover_ = std::make_shared<runtime::Shape>();
  cover_->addRect({static_cast<float>(visible_.x), static_cast<float>(visible_.y),
                   static_cast<float>(visible_.width), static_cast<float>(visible_.height)},
                  0x000000);
  fadeToBlack();
  if (GameParams::stage) {
    // The stage is remembered so that dispose() unhooks the same one, even if GameParams::stage
    // has changed by then.
    tapSource_ = GameParams::stage;
    GameParams::stage->addEventListener(InteractiveParams::TAP, this, &Intro::onTap);
  }
  setMouseEnabled(false);
}

void Intro::fadeToBlack() {
  // Cleared first, so a tap during the fade can't start a second page change. Blackout's first
  // callback swaps the pages, its second marks the new page as fully shown.
  tapAction_ = nullptr;
  Blackout::show(fadeParent(), guarded(&Intro::nextPage), guarded(&Intro::pageShown), FADE_TO_BLACK,
                 visible_.width, visible_.height, false, false, visible_.x, 0, 0);
}

void Intro::onTap(runtime::Event& /*event*/) {
  if (disposed_ || !tapAction_) return;
  // The action is taken out before it runs because it may arm the next one, as changeCastleText
  // does; clearing afterwards would wipe that out.
  const auto action = std::move(tapAction_);
  tapAction_ = nullptr;
  action();
}

// ---- pages ------------------------------------------------------------------------------------

void Intro::nextPage() {
  // The first black has no page behind it yet: page_ is still -1, and the owner is told that the
  // screen is covered.
  if (page_ == -1) send(GameEvent::INTRO_READY);
  if (disposed_) return;  // the owner may have gone back to the menu at once
  // Runs on leaving page 0. The character that speaks in the dialog of page 2 starts loading here,
  // so it has the whole of page 1 to arrive.
  if (page_ == 0 && model_ && model_->screenController()) {
    auto vo = std::make_shared<ScreenVO>();
    vo->screenType = SCREEN;
    vo->toload = std::vector<std::string>{CHARACTER};
    vo->toloadParams = std::vector<LoadParams>{{"characters/", ScreenVO::MOVIE_EXTENSION}};
    model_->screenController()->loadExternalAssets(vo);
  }
  ++page_;
  // The old page goes before the new one loads, since both use movie_, loader_ and storyText_.
  unloadPage();
  showPage();
  // Goes to index 0, beneath the page, and just once, as unloadPage leaves it in place.
  if (cover_ && cover_->parent() != this) addChildAt(cover_, 0);
}

void Intro::unloadPage() {
  if (movie_) {
    // Clips are stopped while the movie can still be reached through movie_.
    ClipBox::stopAllClips(*movie_);
    if (movie_->parent() == this) removeChild(*movie_);
    movie_.reset();
  }
  // Ends the token of a load still running, so a late movie can't land on the next page.
  loader_.reset();
  if (storyText_) {
    if (auto* text = dynamic_cast<ICutsceneText*>(storyText_.get())) text->dispose();
    if (storyText_->parent() == this) removeChild(*storyText_);
    storyText_.reset();
  }
}

void Intro::showPage() {
  // The opening page is text on black and has no movie.
  if (page_ == 0) {
    fadeIn();
    return;
  }
  auto* queue = GameParams::context;
  // Page 1 takes entry 0, page 2 entry 1 and page 3 entry 2. A page beyond the list makes at()
  // throw.
  const std::string name = LOADING_ORDER.at(static_cast<std::size_t>(page_ - 1));
  if (queue == nullptr) {
    fadeIn();
    return;
  }
  // Each movie load gets an owner of its own, so a page's load can be dropped while the intro
  // lives on.
  loader_ = std::make_shared<runtime::LifetimeOwner>();
  // The loaders count from the assets folder.
  const std::string path =
      std::string("external/") + ASSETS_URL + name + "." + ScreenVO::MOVIE_EXTENSION;
  auto token = lifeToken();
  queue->loadMovie(
      path, loader_->lifeToken(),
      [this, token, name](const runtime::MovieDataPtr& data) {
        if (token.expired() || disposed_) return;
        movie_ = runtime::ClassRegistry::instantiate(data, name, name);
        // Added before fadeIn, because the story text goes on top of it and startCastle looks up
        // clips inside it.
        if (movie_) addChild(movie_);
        fadeIn();
      },
      [this, token, path](const runtime::LoadError& error) {
        // The page is passed over without its movie, so the player is never left in the dark.
        Logger::log("Intro :: " + path + " : " + error.what(), Logger::ERROR);
        if (!token.expired() && !disposed_) fadeIn();
      });
}

void Intro::fadeIn() {
  // Text, music and castle are set up while the screen is still black, so nothing is seen popping
  // in.
  shownActions();
  Blackout::hide(FADE_IN);
}

// Pages 0 to 2 become able to move on here, after the black has gone, so they can't be tapped away
// unseen.
void Intro::pageShown() { afterActions(); }

void Intro::shownActions() {
  switch (page_) {
    case 0: {
      GameSoundEvent music(GameSoundEvent::PLAY_SOUND, "intro", "music");
      GameDispatcher::dispatch(music);
      addStoryText("start", NAN);
      break;
    }
    case 1:
      // If the text class is CutsceneText, the 35 ends the block at 585, while the NAN of page 0
      // centres it above 620.
      addStoryText("bohater", 35);
      break;
    case 3:
      startCastle();
      break;
    default:
      break;
  }
}

void Intro::afterActions() {
  switch (page_) {
    case 0:
    case 1:
      tapAction_ = [this] { fadeToBlack(); };
      break;
    case 2:
      // Page 2 arms no tap: the end of the dialog starts the next fade. Without a dialog
      // controller the page is skipped at once, or the intro would stay here for good.
      if (auto* dialogs = model_ ? model_->dialogController() : nullptr) {
        dialogs->showDialog(std::string("szczur"), guarded(&Intro::fadeToBlack), nullptr, CHARACTER,
                            std::string(SCREEN));
      } else {
        fadeToBlack();
      }
      break;
    default:
      break;
  }
}

void Intro::addStoryText(const std::string& name, double bottomMargin) {
  if (!GameParams::cutsceneTextClass) return;
  storyText_ = GameParams::cutsceneTextClass();
  auto* text = dynamic_cast<ICutsceneText*>(storyText_.get());
  // An object that isn't an ICutsceneText can't take the words, so it is dropped and the page goes
  // on without text.
  if (!text) {
    storyText_.reset();
    return;
  }
  auto* dialogs = model_ ? model_->dialogController() : nullptr;
  const std::string words = dialogs ? dialogs->getCutsceneText(name, std::string(SCREEN)) : "";
  text->setText(words, "", TEXT_BAND_BOTTOM, bottomMargin);
  addChild(storyText_);
}

// ---- the castle -------------------------------------------------------------------------------

void Intro::startCastle() {
  auto* acc = model_ ? model_->accelerometer() : nullptr;
  // Paused before panTo starts feeding the controller points of its own.
  if (acc) acc->setPaused(true);
  tapAction_ = [this] { changeCastleText(); };
  if (movie_) {
    castle_ = movie_->childAs<runtime::MovieClip>("plan_zamek");
    textHolder_ = movie_->childAs<runtime::DisplayObjectContainer>("plan_text");
  }
  renderer_ = GameText::make();
  // Needs textHolder_ from the lookup above, as the text's width depends on where the holder
  // stands.
  showCastleText(1);
  if (renderer_) {
    if (textHolder_) {
      textHolder_->addChild(renderer_);
    } else {
      addChild(renderer_);
    }
  }
  if (movie_ && acc) {
    // Names and factors pair up by index. A layer missing from the drawing is skipped without
    // shifting the others.
    for (std::size_t i = 0; i < LAYER_NAMES.size(); ++i) {
      auto clip = movie_->child(LAYER_NAMES.at(i));
      if (!clip) continue;
      auto layer = std::make_shared<PerspectiveObject>();
      layer->init(clip, LAYER_FACTORS.at(i));
      acc->addUpdater(layer);
      layers_.push_back(layer);
    }
  }
  // Comes after the layers are registered, so they are there for the first point it sends.
  panTo();
  if (castle_) {
    // A listener on the intro itself lapses with it, whenever the intro goes.
    addEventListener(runtime::Event::ENTER_FRAME, this, &Intro::onFrame);
    ticking_ = true;
  }
}

void Intro::panTo() {
  const double shift = model_ ? model_->maxAccShift() : 0;
  // The pan runs from one end of the allowed shift to the other. With a shift of 30 it starts at
  // -30 and ends at 30; without a model both are 0 and nothing moves. pan_ is set and sent before
  // the tween, which reads its start from pan_.
  pan_ = -shift;
  auto* acc = model_ ? model_->accelerometer() : nullptr;
  if (acc) acc->updateAccWithPoint(Point{pan_, 0}, shift);
  const std::weak_ptr<const void> self = weak_from_this();
  runtime::TweenChannel channel{.key = "pan",
                                .get = [this] { return static_cast<float>(pan_); },
                                .set =
                                    [this, shift](float v) {
                                      pan_ = v;
                                      if (auto* a = model_ ? model_->accelerometer() : nullptr) {
                                        a->updateAccWithPoint(Point{pan_, 0}, shift);
                                      }
                                    },
                                .to = static_cast<float>(shift)};
  panTween_ = runtime::Tween::to(self, PAN_TIME, {channel},
                                 {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
}

void Intro::onFrame(runtime::Event& /*event*/) { frameUpdate(); }

void Intro::frameUpdate() {
  if (!castle_) return;
  // The castle plays until its timeline reaches the label "stop". It is then halted and let go,
  // and the frame listener is removed, as there is nothing left to watch.
  if (castle_->currentLabel() == "stop") {
    castle_->stop();
    castle_.reset();
    removeEventListener(runtime::Event::ENTER_FRAME, this, &Intro::onFrame);
    ticking_ = false;
  }
}

void Intro::showCastleText(int number) {
  // Counted even without a renderer, so the taps still lead through to the end.
  castleText_ = number;
  if (!renderer_) return;
  auto* dialogs = model_ ? model_->dialogController() : nullptr;
  const std::string words =
      dialogs ? dialogs->getComment("zamek_" + std::to_string(number), false, std::string(SCREEN))
              : "";
  const double x = textHolder_ ? textHolder_->x() : 0;
  // The holder's x is taken off on both sides to keep the margins equal: at x = 100 the text is
  // 200 narrower than the default width.
  renderer_->setText(words, {ScreenSize::DEFAULT_WIDTH - 2 * x, CASTLE_TEXT_HEIGHT}, "center", true,
                     true, "", -1, CASTLE_TEXT_SIZE);
}

void Intro::changeCastleText() {
  tapAction_ = nullptr;
  // With nothing to fade, the number moves on at once. From text 1 a tap gives 2 and arms this
  // step again, the next gives 3 and arms finish().
  if (!renderer_) {
    if (castleText_ >= CASTLE_TEXTS) {
      finish();
      return;
    }
    showCastleText(castleText_ + 1);
    tapAction_ = castleText_ >= CASTLE_TEXTS
                     ? std::function<void()>([this] { finish(); })
                     : std::function<void()>([this] { changeCastleText(); });
    return;
  }
  // A tap is accepted again while the new text fades in, so that fade may still be running; it is
  // stopped, and the fade-out starts from the alpha it had reached.
  runtime::Tween::killTweensOf(*renderer_);
  runtime::Tween::to(renderer_, TEXT_FADE, {{runtime::TweenProperty::Alpha, 0}},
                     {.ease = runtime::Ease::QuadOut,
                      .onComplete =
                          [this, token = lifeToken()] {
                            if (token.expired() || disposed_) return;
                            // castleText_ is still the number of the outgoing text. At 2 the third
                            // and last is about to show, so the tap after it finishes the intro.
                            if (castleText_ == CASTLE_TEXTS - 1) {
                              tapAction_ = [this] { finish(); };
                            } else {
                              tapAction_ = [this] { changeCastleText(); };
                            }
                            showCastleText(castleText_ + 1);
                            runtime::Tween::to(
                                renderer_, TEXT_FADE, {{runtime::TweenProperty::Alpha, 1}},
                                {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
                          },
                      .owner = lifeToken()});
}

void Intro::finish() {
  tapAction_ = nullptr;
  // Releases nothing: the owner hears the event and decides when to call dispose().
  send(GameEvent::INTRO_FINISHED);
}

void Intro::send(const char* type) {
  GameEvent event(type);
  dispatchEvent(event);
}

// ---- release ----------------------------------------------------------------------------------

void Intro::dispose() {
  if (disposed_) return;
  // Set before the teardown, so a guarded callback that fires during it does nothing. A second
  // dispose() returns above.
  disposed_ = true;
  unloadPage();
  castle_.reset();
  if (cover_ && cover_->parent() == this) removeChild(*cover_);
  if (renderer_) {
    // The fade's completion uses renderer_, so it has to be stopped before the pointer is cleared.
    runtime::Tween::killTweensOf(*renderer_);
    renderer_->dispose();
    if (auto* p = renderer_->parent()) p->removeChild(*renderer_);
    renderer_.reset();
  }
  textHolder_.reset();
  removeEventListener(runtime::Event::ENTER_FRAME, this, &Intro::onFrame);
  ticking_ = false;
  if (tapSource_) tapSource_->removeEventListener(InteractiveParams::TAP, this, &Intro::onTap);
  tapSource_ = nullptr;
  // The pan writes to pan_ and reads model_ through a bare `this`, so it ends before either goes.
  if (panTween_) panTween_->kill();
  panTween_.reset();
  if (auto* acc = model_ ? model_->accelerometer() : nullptr) acc->clean();
  for (auto& layer : layers_) layer->dispose();
  layers_.clear();
  tapAction_ = nullptr;
  // Cleared last, as the accelerometer above is reached through it.
  model_ = nullptr;
}

}  // namespace umbrakor::game
