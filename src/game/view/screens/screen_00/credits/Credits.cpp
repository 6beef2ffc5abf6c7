/*
 * Scrolls the credits by moving a window over the picture: rect_ holds the window's top, and
 * applyWindow() turns it into the picture's y. The frame ticker advances the top, and a press on
 * the stage halts that and lets onMove() set the top until onUp(). An empty rect_ means no
 * scrolling, and the handlers that move the window then do nothing.
 */
#include "game/view/screens/screen_00/credits/Credits.h"

#include <cmath>

#include "game/control/FrameTicker.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/params/GameParams.h"
#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::game {

Credits::Credits() = default;

Credits::Credits(const runtime::ClipInit& init) : ScreenCore(init) {
  credits_ = childAs<runtime::MovieClip>("credits");
  bg_ = child("bg");
}

void Credits::start() {
  ScreenCore::start();
  if (_model != nullptr && _model->navigation() != nullptr) {
    _model->navigation()->setNavigationTransparency(0, false);
  }
  // Only stored here; listeners, ticker and window are set up when this callback runs.
  _onStart = [this] { startScrolling(); };
  if (!credits_) return;
  const auto& parts = credits_->children();
  if (!parts.empty()) {
    if (auto first = std::dynamic_pointer_cast<runtime::MovieClip>(parts.front())) first->stop();
  }
}

void Credits::startScrolling() {
  if (!credits_) return;
  stage_ = GameParams::stage;
  if (stage_ != nullptr) {
    stage_->addEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &Credits::onDown);
  }
  FrameTicker::getInstance().addListener(this);
  credits_->setX(std::trunc(credits_->x()));
  pictureY_ = 0;
  // One past the picture's height, cut to a whole number: a height of 2000.5 gives 2001.
  maxY_ = std::trunc(credits_->height() + 1);
  rect_ = runtime::Rectangle{0, -WINDOW, credits_->width(), WINDOW};
  applyWindow();
  frameUpdate();
}

void Credits::applyWindow() {
  // The display shows one design screen's height, so the window is the picture drawn raised by
  // the window's top.
  if (credits_ && rect_) credits_->setY(pictureY_ - rect_->y);
}

void Credits::frameUpdate() {
  if (isMouseDown_ || !rect_) return;
  rect_->y += STEP;
  applyWindow();
  // The top starts at -768, which puts the picture at y 768, just below the screen. With maxY_ at
  // 2001 the top climbs by 3 to 2004 and is then set back. The reset is not drawn itself: the next
  // frame adds 3 first and draws the picture at 765.
  if (rect_->y > maxY_) rect_->y = -WINDOW;
}

void Credits::onDown(runtime::Event& event) {
  const auto* mouse = dynamic_cast<const runtime::MouseEvent*>(&event);
  if (mouse == nullptr || !rect_ || stage_ == nullptr) return;
  isMouseDown_ = true;
  startMouseY_ = static_cast<int>(stage_->globalToLocal({mouse->stageX(), mouse->stageY()}).y);
  startCreditsY_ = rect_->y;
  stage_->addEventListener(runtime::MouseEvent::MOUSE_UP, this, &Credits::onUp);
  stage_->addEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &Credits::onMove);
}

void Credits::onMove(runtime::Event& event) {
  const auto* mouse = dynamic_cast<const runtime::MouseEvent*>(&event);
  if (mouse == nullptr || !rect_ || stage_ == nullptr) return;
  const float y = stage_->globalToLocal({mouse->stageX(), mouse->stageY()}).y;
  // The window moves against the pointer so that the picture moves with it. Pressed at 400 with
  // the top at 100, a move to 430 gives 100 - 30 = 70, and the picture goes from y -100 to -70.
  rect_->y = startCreditsY_ - std::trunc(y - static_cast<float>(startMouseY_));
  applyWindow();
}

void Credits::onUp(runtime::Event& /*event*/) {
  // Only the start of the range is limited here; a drag beyond maxY_ is wrapped by the next
  // frameUpdate().
  if (rect_ && rect_->y < -WINDOW) rect_->y = -WINDOW;
  isMouseDown_ = false;
  if (stage_ != nullptr) {
    stage_->removeEventListener(runtime::MouseEvent::MOUSE_UP, this, &Credits::onUp);
    stage_->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &Credits::onMove);
  }
}

void Credits::dispose() {
  if (_model != nullptr && _model->navigation() != nullptr) {
    _model->navigation()->setNavigationTransparency(1, false);
  }
  FrameTicker::getInstance().removeListener(this);
  if (stage_ != nullptr) {
    stage_->removeEventListener(runtime::MouseEvent::MOUSE_DOWN, this, &Credits::onDown);
    stage_->removeEventListener(runtime::MouseEvent::MOUSE_UP, this, &Credits::onUp);
    stage_->removeEventListener(runtime::MouseEvent::MOUSE_MOVE, this, &Credits::onMove);
    stage_ = nullptr;
  }
  // Must come before rect_ is cleared, as a set rect_ is the sign that the picture was moved.
  if (credits_ && rect_) credits_->setY(pictureY_);
  rect_.reset();
  isMouseDown_ = false;
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
