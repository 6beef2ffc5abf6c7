/*
 * Runs the notepad page from slide-in to slide-out, showing one note at a time. show() requests
 * the background; once that arrives, backgroundLoaded() requests the last note and adds the
 * arrows, and the first note to arrive slides the page down. After that the arrows change
 * `noteIndex_` and each new note fades in. `state_` tells the steps apart, `isLoading_` holds back
 * taps, and the two loader handles mark requests that dispose() must cancel.
 */
#include "game/view/vorgath/Notepad.h"

#include <cmath>

#include "game/S.h"
#include "game/interfaces/IModel.h"
#include "game/model/Containers.h"
#include "game/params/GameParams.h"
#include "game/params/ScreenSize.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

using runtime::Tween;
using runtime::TweenProperty;

namespace {

/// Game paths start with the assets folder; loads count from inside it.
std::string inAssets(const std::string& path) {
  // "assets/library/a.png" becomes "library/a.png"; a path without the prefix passes through
  // unchanged.
  constexpr std::string_view prefix = "assets/";
  return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

bool isMovie(const std::string& path) { return path.ends_with(".movie"); }

// A clip that lacks the named part is left as it is.
void showPart(runtime::MovieClip& clip, const char* name, bool shown) {
  if (auto part = clip.child(name)) part->setVisible(shown);
}

// The scaled height is NaN until the screen has been measured; the default keeps the slide
// distance a real number.
double designHeight() {
  return std::isnan(ScreenSize::scaledHeight) ? ScreenSize::DEFAULT_HEIGHT
                                              : ScreenSize::scaledHeight;
}

}  // namespace

Notepad::Notepad() = default;

// The load callbacks capture `this`, so none may stay queued once the object goes.
Notepad::~Notepad() { cancelLoads(); }

runtime::LoadQueue* Notepad::loads() const { return GameParams::context; }

IStateController* Notepad::states() const {
  return GameParams::model != nullptr ? GameParams::model->states() : nullptr;
}

void Notepad::setScreenVisible(bool visible) const {
  if (GameParams::model == nullptr || GameParams::model->containers() == nullptr) return;
  if (auto& screen = GameParams::model->containers()->screen) screen->setVisible(visible);
}

void Notepad::cancelLoads() {
  if (auto* queue = loads()) {
    // A handle is set only while its request is pending, since the callbacks reset it as soon as
    // they run.
    if (bgLoader_) queue->cancel(*bgLoader_);
    if (noteLoader_) queue->cancel(*noteLoader_);
  }
  bgLoader_.reset();
  noteLoader_.reset();
}

// ---- opening and closing ----------------------------------------------------------------------

void Notepad::show() {
  if (state_ == STATE_HIDING) {
    // Turned back on its way out: nothing is loaded again.
    state_ = STATE_NOTE;
    // The slide-out has to stop before the new tween starts, because its completion would remove
    // and dispose the panel.
    Tween::killTweensOf(*this);
    Tween::to(
        shared(), TIME_SHOW, {{TweenProperty::Y, 0}},
        {.ease = runtime::Ease::QuadOut, .onComplete = [this] { slidIn(); }, .owner = lifeToken()});
    return;
  }
  // Only a closed notepad opens; a second call while it is loading, sliding in or already shown
  // does nothing.
  if (state_ != STATE_NULL) return;
  state_ = STATE_INIT;
  auto* store = states();
  notesCount_ = store != nullptr ? store->notesCount() : 0;
  // Parked one full height above the screen, where it waits until both the background and the
  // first note are there.
  setY(static_cast<float>(-designHeight()));
  if (bgLoader_ && loads() != nullptr) loads()->cancel(*bgLoader_);
  bgLoader_.reset();
  if (auto* queue = loads()) {
    bgLoader_ = queue->loadImage(
        inAssets(BG_URL), lifeToken(),
        [this](const runtime::ImagePtr& image) { backgroundLoaded(image); },
        [this](const runtime::LoadError&) { bgLoader_.reset(); });
  }
  // Records that the notepad has been opened, and skips the write when the condition already
  // holds.
  if (store != nullptr && store->getConditionValue("notepad") != "true") {
    store->conditionMet("notepad", std::string("true"));
  }
}

void Notepad::backgroundLoaded(const runtime::ImagePtr& image) {
  bgLoader_.reset();
  bgBitmap_ = std::make_shared<runtime::Bitmap>(image);
  centre(*bgBitmap_);
  // Index 0 puts the page behind the notes and arrows.
  addChildAt(bgBitmap_, 0);
  Tween::killTweensOf(*this);
  // Opens on the last note: 5 notes give index 4. With none the index is -1, and startNoteLoad()
  // returns before using it.
  noteIndex_ = notesCount_ - 1;
  loadNote();
  addArrows();
}

void Notepad::hide() {
  state_ = STATE_HIDING;
  Tween::killTweensOf(*this);
  // slidIn() hid the screen, so it must be visible again before the page starts to uncover it.
  setScreenVisible(true);
  Tween::to(shared(), TIME_HIDE, {{TweenProperty::Y, static_cast<float>(-designHeight())}},
            {.ease = runtime::Ease::QuadOut,
             .onComplete =
                 [this] {
                   Tween::killTweensOf(*this);
                   // removeChild() may drop the last other reference to the panel; `hold` keeps it
                   // alive until dispose() has finished.
                   auto hold = shared();
                   if (auto* holder = parent()) holder->removeChild(*this);
                   dispose();
                 },
             .owner = lifeToken()});
}

void Notepad::slidIn() {
  state_ = STATE_NOTE;
  Tween::killTweensOf(*this);
  // The page now covers the screen, so the screen need not be drawn; it stays visible until this
  // point because the slide still shows it.
  setScreenVisible(false);
  if (GameParams::model != nullptr) GameParams::model->cleanGC();
}

// ---- notes ------------------------------------------------------------------------------------

void Notepad::loadNote() {
  // Taps on the arrows are ignored from here on, so the index cannot move again while this note is
  // being fetched.
  isLoading_ = true;
  if (!noteBitmap_) {
    startNoteLoad();
    return;
  }
  Tween::to(noteBitmap_, TIME_FADE_OUT, {{TweenProperty::Alpha, 0}},
            {.ease = runtime::Ease::QuadOut,
             .onComplete =
                 [this] {
                   // The old picture is released before the next is requested, so the two are not
                   // held at the same time.
                   releaseNote();
                   startNoteLoad();
                 },
             .owner = lifeToken()});
}

// Tweens are stopped before the picture is detached and disposed, so none goes on changing a
// released picture. Without a picture the call does nothing.
void Notepad::releaseNote() {
  if (!noteBitmap_) return;
  Tween::killTweensOf(*noteBitmap_);
  if (noteBitmap_->parent() == this) removeChild(*noteBitmap_);
  noteBitmap_->dispose();
  noteBitmap_.reset();
  if (GameParams::model != nullptr) GameParams::model->cleanGC();
}

void Notepad::startNoteLoad() {
  auto* store = states();
  auto* queue = loads();
  if (store == nullptr || queue == nullptr || notesCount_ <= 0) return;
  noteData_ = store->getNoteDataByIndex(noteIndex_);
  if (noteData_.url.empty()) return;  // a note the catalogue does not know has no picture
  const std::string folder = GameParams::model->notesFolderURL();
  const std::string path = inAssets(folder + noteData_.url);
  auto failed = [this](const runtime::LoadError&) { noteLoader_.reset(); };
  if (isMovie(path)) {
    // The symbol to show is named after the file: "notes/n7.movie" is expected to hold a symbol
    // "n7".
    const std::string symbol = std::filesystem::path(path).stem().string();
    noteLoader_ = queue->loadMovie(
        path, lifeToken(),
        [this, symbol](const runtime::MovieDataPtr& movie) {
          noteLoader_.reset();
          if (auto clip = runtime::ClassRegistry::instantiate(movie, symbol)) noteLoaded(clip);
        },
        failed);
  } else {
    noteLoader_ = queue->loadImage(
        path, lifeToken(),
        [this](const runtime::ImagePtr& image) {
          noteLoader_.reset();
          noteLoaded(std::make_shared<runtime::Bitmap>(image));
        },
        failed);
  }
}

void Notepad::noteLoaded(runtime::DisplayObjectPtr picture) {
  noteBitmap_ = std::move(picture);
  centre(*noteBitmap_);
  auto* clip = dynamic_cast<runtime::MovieClip*>(noteBitmap_.get());
  const std::string& order = noteData_.order;
  // `order` chooses the visible parts of a movie note: "ac" shows part_a and part_c and hides
  // part_b and "all". The word "all" itself contains an 'a', hence the `!all` in each test. An
  // empty order leaves the clip as drawn.
  if (clip != nullptr && !order.empty()) {
    const bool all = order == "all";
    showPart(*clip, "all", all);
    showPart(*clip, "part_a", !all && order.find('a') != std::string::npos);
    showPart(*clip, "part_b", !all && order.find('b') != std::string::npos);
    showPart(*clip, "part_c", !all && order.find('c') != std::string::npos);
  }
  // Above the page, below the arrows, so that a large note never takes their taps.
  const int arrows =
      arrowLeft_ && arrowLeft_->parent() == this ? getChildIndex(*arrowLeft_) : numChildren();
  addChildAt(noteBitmap_, arrows);
  // The first note triggers the slide-in of the whole page and needs no fade; a note fetched while
  // the page is open starts transparent and fades in alone.
  if (state_ == STATE_INIT) {
    state_ = STATE_SHOWING;
    Tween::to(
        shared(), TIME_SHOW, {{TweenProperty::Y, 0}},
        {.ease = runtime::Ease::QuadOut, .onComplete = [this] { slidIn(); }, .owner = lifeToken()});
    isLoading_ = false;
  } else if (state_ == STATE_NOTE) {
    noteBitmap_->setAlpha(0);
    Tween::to(noteBitmap_, TIME_FADE_IN, {{TweenProperty::Alpha, 1}},
              {.ease = runtime::Ease::QuadOut,
               .onComplete =
                   [this] {
                     if (noteBitmap_) Tween::killTweensOf(*noteBitmap_);
                     // Taps count again only after the fade-in has ended, so a new change cannot
                     // start in the middle of it.
                     isLoading_ = false;
                     updateArrows();
                   },
               .owner = lifeToken()});
  }
}

void Notepad::centre(runtime::DisplayObject& picture) const {
  const auto middle = ScreenSize::center();
  // Half the size is cut to a whole number, so an odd width adds no half pixel: a picture 301 wide
  // around a middle of 512 starts at 512 - 150 = 362.
  picture.setX(static_cast<float>(middle.x - std::trunc(picture.width() / 2)));
  picture.setY(static_cast<float>(middle.y - std::trunc(picture.height() / 2)));
}

// ---- arrows -----------------------------------------------------------------------------------

std::shared_ptr<OverOutButton> Notepad::makeArrow(const char* symbol, const char* name, float x) {
  auto arrow = InterfaceLibrary::make<OverOutButton>(symbol);
  if (!arrow) return nullptr;
  arrow->setName(name);
  arrow->setNeedsMinimumConfig(false);
  arrow->setShow(true);
  const auto middle = ScreenSize::center();
  // A negative x asks for the right edge, computed from the arrow's own width, which is known only
  // once the clip exists.
  arrow->setX(x < 0 ? static_cast<float>(ScreenSize::DEFAULT_WIDTH) - arrow->width() - ARROW_MARGIN
                    : x);
  arrow->setY(static_cast<float>(middle.y - std::trunc(arrow->height() / 2)));
  arrow->setAlpha(1);
  const runtime::LifeToken life = lifeToken();
  // The button holds this callback and could outlive the panel, so the life token is tested before
  // `this` is used.
  arrow->onTapFunction = [this, life](CoreTapButton& button) {
    if (runtime::alive(life)) arrowTapped(button);
  };
  addChild(arrow);
  return arrow;
}

void Notepad::addArrows() {
  // The names given here are what arrowTapped() goes by; an arrow that already exists is kept.
  if (!arrowLeft_) arrowLeft_ = makeArrow("NotatnikStrzalkaLewo", "left", ARROW_MARGIN);
  if (!arrowRight_) arrowRight_ = makeArrow("NotatnikStrzalkaPrawo", "right", -1);
  updateArrows();
}

void Notepad::updateArrows() {
  // An arrow is on only if there is a note on its side. Of 5 notes, index 4 leaves just the left
  // arrow and index 0 just the right one; with one note or none both are off and dimmed.
  const auto set = [](const std::shared_ptr<OverOutButton>& arrow, bool on) {
    if (!arrow) return;
    arrow->setEnabled(on);
    arrow->setAlpha(on ? 1.0F : 0.3F);
  };
  set(arrowLeft_, noteIndex_ > 0);
  set(arrowRight_, noteIndex_ < notesCount_ - 1);
}

// The index is not checked against its range here; that rests on updateArrows() having disabled
// the arrow at either end, so it must run after each change of the index.
void Notepad::arrowTapped(CoreTapButton& arrow) {
  if (isLoading_) return;
  if (arrow.name() == "left") {
    --noteIndex_;
  } else if (arrow.name() == "right") {
    ++noteIndex_;
  }
  loadNote();
  // Set for the new index at once, without waiting for the picture.
  updateArrows();
  S::play("notatnik_przycisk");
}

void Notepad::dispose() {
  // Cancelled first, so no late callback can add a picture to a panel that has been emptied.
  cancelLoads();
  Tween::killTweensOf(*this);
  releaseNote();
  if (bgBitmap_ && bgBitmap_->parent() == this) removeChild(*bgBitmap_);
  bgBitmap_.reset();
  for (auto* arrow : {&arrowLeft_, &arrowRight_}) {
    if (!*arrow) continue;
    if ((*arrow)->parent() == this) removeChild(**arrow);
    (*arrow)->dispose();
    arrow->reset();
  }
  isLoading_ = false;
  // Back to the closed state, from which show() can start afresh.
  state_ = STATE_NULL;
}

}  // namespace umbrakor::game
