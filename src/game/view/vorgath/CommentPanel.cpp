/*
 * Shows one text at a time over a band that grows or shrinks with it. The first setText() creates
 * the text clip and places it without animation; later calls fade it out, and fadedOut() then
 * formats the stored text, places it and fades it back in. `text_` is the hand-over between the
 * two, so a text set during the fade-out replaces the one that was waiting.
 */
#include "game/view/vorgath/CommentPanel.h"

#include <cmath>

#include "game/params/GameParams.h"
#include "game/params/ScreenSize.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

using runtime::Tween;
using runtime::TweenProperty;

CommentPanel::CommentPanel(const runtime::ClipInit& init) : MovieClip(init) {
  bg_ = child("bg");
  if (auto bg = std::dynamic_pointer_cast<runtime::InteractiveObject>(bg_)) {
    bg->setMouseEnabled(false);
  }
  txt_ = childAs<runtime::TextField>("txt");
  // The sample field only marks the text box and its margin.
  if (txt_ && txt_->parent() != nullptr) removeChild(*txt_);
}

void CommentPanel::setText(const std::string& text) {
  // The width is NaN until it has been measured, and placeText() would then compute a NaN
  // position.
  if (std::isnan(ScreenSize::scaledWidth)) ScreenSize::update();
  text_ = text;
  if (!textMaxSize_ && txt_) textMaxSize_ = Point{txt_->format().width, txt_->format().height};
  if (!textClip_) {
    textClip_ = GameText::make();
    if (!textClip_) return;
    addChild(textClip_);
    formatText();
    placeText(false);
    return;
  }
  if (isTweening_) return;  // the fade-out under way shows the newest text when it ends
  isTweening_ = true;
  Tween::to(
      textClip_, TIME_FADE, {{TweenProperty::Alpha, 0}},
      {.ease = runtime::Ease::Linear, .onComplete = [this] { fadedOut(); }, .owner = lifeToken()});
}

void CommentPanel::fadedOut() {
  // Cleared before the fade-in starts, so a text arriving while the new one is still appearing
  // begins a fresh fade-out.
  isTweening_ = false;
  formatText();
  placeText(true);
  Tween::to(textClip_, TIME_FADE, {{TweenProperty::Alpha, 1}},
            {.ease = runtime::Ease::Linear, .owner = lifeToken()});
}

void CommentPanel::formatText() {
  if (!textClip_ || !textMaxSize_) return;
  textClip_->setText(text_, *textMaxSize_, "center", true, true, "", textColor_,
                     GameParams::FONT_SIZE_COMMENT);
}

void CommentPanel::placeText(bool animate) {
  if (!textClip_ || !textMaxSize_ || !txt_) return;
  // The sample field's y serves as the margin both above and below the text: a margin of 10 and a
  // text 40 high ask for a band of 60.
  const double margin = txt_->y();
  textClip_->setX(static_cast<float>((ScreenSize::scaledWidth - textMaxSize_->x) / 2));
  textClip_->setY(static_cast<float>(margin));
  if (!bg_) return;
  const auto wanted = static_cast<float>(2 * margin + textClip_->size().y);
  // Texts of equal height leave the band alone instead of starting a tween that changes nothing.
  if (std::abs(bg_->height() - wanted) < 0.01F) return;
  if (animate) {
    Tween::to(bg_, TIME_BG, {{TweenProperty::Height, wanted}},
              {.ease = runtime::Ease::Linear, .owner = lifeToken()});
  } else {
    bg_->setHeight(wanted);
  }
}

// Only the text clip and its measurements go; the band and the sample field stay, so a later
// setText() builds a new clip as if it were the first.
void CommentPanel::dispose() {
  if (bg_) Tween::killTweensOf(*bg_);
  if (textClip_) {
    if (textClip_->parent() == this) removeChild(*textClip_);
    Tween::killTweensOf(*textClip_);
    textClip_->dispose();
  }
  textClip_.reset();
  textMaxSize_.reset();
  text_.clear();
  isTweening_ = false;
}

}  // namespace umbrakor::game
