/*
 * Shows a full-screen grid of screens that slides down from above, marks the current screen and
 * reports the one the player presses. The path runs from init() through show(), which loads the
 * picture, to slideIn(), and only once the panel is at rest does onPress() start to listen. A
 * valid press goes to select(), which announces the choice a frame later; the close button sends a
 * request instead. hide() slides the panel out, drops the picture and lets go of the dispatcher,
 * so init() is needed again before the next show().
 */
#include "game/view/components/ScreenIndex.h"

#include <cmath>

#include "game/control/FrameController.h"
#include "game/events/GameEvent.h"
#include "game/events/GameSoundEvent.h"
#include "game/interfaces/IModel.h"
#include "game/model/GameModel.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Logger.h"
#include "game/view/buttons/CoreTapButton.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/events/MouseEvent.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {

// The grid holds 80 cells, so the tables of bounds need one entry more per direction: 11 for x and
// 9 for y.
constexpr int COLUMNS = 10;
constexpr int ROWS = 8;
constexpr unsigned MARKED_CELL = 0xFF0000;
constexpr Point CLOSE_AT{523, 673};

double screenHeight() {
  return std::isnan(ScreenSize::scaledHeight) ? ScreenSize::DEFAULT_HEIGHT
                                              : ScreenSize::scaledHeight;
}

Point offset() { return ScreenSize::position().value_or(Point{0, 0}); }

/// The first span [bounds[i-1], bounds[i]] that holds `v`, ends included, so a point on a
/// bound belongs to the span before it.
std::optional<int> span(const int* bounds, int count, double v) {
  // With bounds 0, 100, 200 and a count of 2, the value 100 gives 0, 150 gives 1 and 201 gives
  // nothing.
  for (int i = 1; i <= count; ++i) {
    if (bounds[i - 1] <= v && v <= bounds[i]) return i - 1;
  }
  return std::nullopt;
}

}  // namespace

ScreenIndex::ScreenIndex(std::shared_ptr<runtime::DisplayObject> marker,
                         std::shared_ptr<CoreButton> closeButton)
    : lapa_(std::move(marker)),
      closeButton_(std::move(closeButton)),
      drawing_(std::make_shared<runtime::Shape>()) {
  // Added first so that it is child 0; pictureLoaded() counts on this when it inserts the picture
  // at 1.
  addChild(drawing_);
}

void ScreenIndex::init(IModel* model, runtime::EventDispatcher* dispatcher) {
  model_ = model;
  dispatcher_ = dispatcher;
}

int ScreenIndex::maxIndex() { return GameModel::MAX_SCREEN_INDEX; }

// Cells are numbered row by row: index 23 is column 3, row 2. An index below 0, above max or past
// the last row gives an empty rectangle.
Rect ScreenIndex::getThumbRectByID(int index, int max) {
  if (index < 0 || index > max) return {};
  const int c = index % COLUMNS;
  const int r = index / COLUMNS;
  if (r >= ROWS) return {};
  return {static_cast<double>(POINTS_X[c]), static_cast<double>(POINTS_Y[r]),
          static_cast<double>(POINTS_X[c + 1] - POINTS_X[c]),
          static_cast<double>(POINTS_Y[r + 1] - POINTS_Y[r])};
}

// The bonus area is tested first and stands for max, even where it overlaps the grid. A grid
// result may exceed max, so the caller has to check the range.
std::optional<int> ScreenIndex::indexAt(Point at, int max) {
  const Rect& b = BONUS_RECT;
  if (at.x >= b.x && at.x < b.x + b.width && at.y >= b.y && at.y < b.y + b.height) return max;
  const auto column = span(POINTS_X, COLUMNS, at.x);
  const auto row = span(POINTS_Y, ROWS, at.y);
  if (!column || !row) return std::nullopt;
  return *row * COLUMNS + *column;
}

// ---- opening ----------------------------------------------------------------------------------

void ScreenIndex::show() {
  // Parked one screen height above its place, from where slideIn() brings it to y = 0.
  setY(static_cast<float>(-screenHeight()));
  touchID_ = model_ ? model_->screenID() : 0;
  // A current screen beyond the last index has no cell, so no marker is placed on opening.
  showTouchPoint_ = touchID_ <= maxIndex() && lapa_ != nullptr;
  // The load is tied to this owner's lifetime; replacing or resetting it expires the token handed
  // to the queue. The second token below guards `this` in the callbacks.
  loader_ = std::make_shared<runtime::LifetimeOwner>();
  auto* queue = GameParams::context;
  if (queue == nullptr) {
    pictureFailed();
    return;
  }
  auto token = lifeToken();
  queue->loadImage(
      URL_UNBLOCKED, loader_->lifeToken(),
      [this, token](const runtime::ImagePtr& image) {
        if (!token.expired()) pictureLoaded(image);
      },
      [this, token](const runtime::LoadError& error) {
        Logger::log(std::string("ScreenIndex :: ") + error.what(), Logger::ERROR);
        if (!token.expired()) pictureFailed();
      });
}

void ScreenIndex::pictureLoaded(const runtime::ImagePtr& image) {
  picture_ = std::make_shared<runtime::Bitmap>(image);
  const Point c = ScreenSize::center();
  // Half the size is cut to a whole number, so a width of 1025 shifts the picture by 512.
  picture_->setX(static_cast<float>(c.x - std::trunc(picture_->width() / 2)));
  picture_->setY(static_cast<float>(c.y - std::trunc(picture_->height() / 2)));
  addChildAt(picture_, 1);  // above the drawing of marked cells, beneath everything else
  slideIn();
}

void ScreenIndex::pictureFailed() {
  // Without its picture the index still opens, so the player can choose or close it.
  slideIn();
}

void ScreenIndex::slideIn() {
  // The close button is placed relative to the picture's corner, or to the panel's origin if there
  // is no picture.
  const Point base = picture_ ? Point{picture_->x(), picture_->y()} : Point{0, 0};
  if (closeButton_) {
    closeButton_->setX(static_cast<float>(base.x + CLOSE_AT.x));
    closeButton_->setY(static_cast<float>(base.y + CLOSE_AT.y));
    addChild(closeButton_);
    if (auto* tap = dynamic_cast<CoreTapButton*>(closeButton_.get())) {
      tap->setNeedsFullConfig(false);
      auto token = lifeToken();
      tap->onTapFunction = [this, token](CoreTapButton& /*b*/) {
        if (!token.expired()) closeIndex();
      };
    }
  }
  blockButtons_ = false;
  if (showTouchPoint_) placeMarker();
  runtime::Tween::killTweensOf(*this);
  // shared_from_this() requires that a shared_ptr owns the index. The completion handler keeps
  // only a raw pointer and so relies on the index still being alive then.
  auto self = std::static_pointer_cast<ScreenIndex>(shared_from_this());
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [self] {
    runtime::Tween::to(self, SLIDE_TIME, {{runtime::TweenProperty::Y, 0}},
                       {.ease = runtime::Ease::QuadOut, .onComplete = [raw = self.get()] {
                          raw->send(GameEvent::INDEX_VISIBLE);
                          raw->send(GameEvent::UNBLOCK_NAVIGATION);
                          raw->send(GameEvent::UPDATE_NAVIGATION_STATE);
                          // Added last, so a press during the slide chooses nothing. The close
                          // button already works by then, since blockButtons_ was cleared earlier.
                          raw->addEventListener(InteractiveParams::DOWN, raw,
                                                &ScreenIndex::onPress);
                          raw->listening_ = true;
                        }});
  });
}

void ScreenIndex::placeMarker() {
  if (!lapa_) return;
  const Rect cell = getThumbRectByID(touchID_, maxIndex());
  const Point off = offset();
  double x = cell.x + off.x;
  double y = cell.y + 17 + off.y;
  drawing_->addRect({static_cast<float>(cell.x), static_cast<float>(cell.y),
                     static_cast<float>(cell.width), static_cast<float>(cell.height)},
                    MARKED_CELL, 0.5F);
  // An ordinary cell gets the marker centred: a cell 100 wide and a marker 60 wide shift it by 20.
  // The last index takes the other branch, with the marker turned and set beside the cell's
  // corner.
  if (touchID_ < maxIndex()) {
    lapa_->setRotation(0);
    x += (cell.width - lapa_->width()) / 2;
    y += (cell.height - lapa_->height()) / 2;
  } else {
    lapa_->setRotation(90);
    x += lapa_->height() + 40;
    y -= 26;
  }
  lapa_->setX(static_cast<float>(x));
  lapa_->setY(static_cast<float>(y));
  if (lapa_->parent() != this) addChild(lapa_);
}

// ---- presses ----------------------------------------------------------------------------------

void ScreenIndex::onPress(runtime::Event& event) {
  if (blockButtons_) return;
  auto* mouse = dynamic_cast<runtime::MouseEvent*>(&event);
  if (mouse == nullptr) return;
  // The close button is a child: a press on it is not a grid press.
  if (closeButton_ && event.target() != this) {
    // The press may land on a part inside the button, so the whole parent chain is searched.
    for (auto* t = dynamic_cast<runtime::DisplayObject*>(event.target()); t; t = t->parent()) {
      if (t == closeButton_.get()) return;
    }
  }
  const auto local = globalToLocal({mouse->stageX(), mouse->stageY()});
  const auto index = indexAt({local.x - offset().x, local.y}, maxIndex());
  // With a max of 70, a press in row 7, column 5 gives 75 and is ignored.
  if (index && *index >= 0 && *index <= maxIndex()) select(*index);
}

// Listening stops first, so one opening yields at most one choice. The marker moves at once, while
// the announcement waits for the next frame.
void ScreenIndex::select(int index) {
  removeEventListener(InteractiveParams::DOWN, this, &ScreenIndex::onPress);
  listening_ = false;
  touchID_ = index;
  placeMarker();
  if (dispatcher_) {
    GameSoundEvent sound(GameSoundEvent::PLAY_SOUND, "wybor_ekranu", "default");
    dispatcher_->dispatchEvent(sound);
  }
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] {
    // From here closeIndex() does nothing, so a close request cannot follow the choice.
    blockButtons_ = true;
    send(GameEvent::BLOCK_NAVIGATION);
    send(GameEvent::NEW_INDEX_SELECTED);
  });
}

void ScreenIndex::closeIndex() {
  // Sends the same event type that opens the index, without any argument, so the receiver must
  // know itself whether the index is open.
  if (!blockButtons_) send(GameEvent::SHOW_INDEX);
}

// ---- closing ----------------------------------------------------------------------------------

void ScreenIndex::hide() {
  runtime::Tween::killTweensOf(*this);
  auto self = std::static_pointer_cast<ScreenIndex>(shared_from_this());
  runtime::Tween::to(self, SLIDE_TIME,
                     {{runtime::TweenProperty::Y, static_cast<float>(-screenHeight())}},
                     {.ease = runtime::Ease::QuadOut, .onComplete = [raw = self.get()] {
                        if (raw->lapa_ && raw->lapa_->parent() == raw)
                          raw->removeChild(*raw->lapa_);
                        raw->loader_.reset();
                        if (raw->picture_) {
                          raw->removeChild(*raw->picture_);
                          raw->picture_.reset();
                        }
                        raw->send(GameEvent::UNBLOCK_NAVIGATION);
                        raw->send(GameEvent::INDEX_HIDDEN);
                        // Cleared last, because send() does nothing without a dispatcher and the
                        // two events above would be lost.
                        raw->dispatcher_ = nullptr;
                      }});
  // Goes out as the slide begins, so navigation is blocked until the completion handler unblocks
  // it.
  send(GameEvent::BLOCK_NAVIGATION);
}

// Drops the borrowed pointers, after which send() is a no-op; the children stay in place.
void ScreenIndex::dispose() {
  removeEventListener(InteractiveParams::DOWN, this, &ScreenIndex::onPress);
  listening_ = false;
  model_ = nullptr;
  dispatcher_ = nullptr;
}

void ScreenIndex::send(const char* type) {
  if (!dispatcher_) return;
  GameEvent event(type);
  dispatcher_->dispatchEvent(event);
}

}  // namespace umbrakor::game
