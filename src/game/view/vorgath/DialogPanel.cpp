/*
 * Puts a speaker's portrait beside a sentence and replaces sentences by fading. setCharacterName()
 * picks the frame and fills its holder; setText() stores the sentence, and fadedOut() lays it out
 * once the old one is invisible. clear() ends the dialog by running the `clearOutComplete`
 * callback, which the owner has to set beforehand.
 */
#include "game/view/vorgath/DialogPanel.h"

#include <algorithm>

#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

using runtime::Tween;
using runtime::TweenProperty;

DialogPanel::DialogPanel(const runtime::ClipInit& init) : MovieClip(init) {
  character_ = childAs<runtime::MovieClip>("character");
  // Stopped at once, so the portraits do not play through as an animation before a name is chosen.
  if (character_) character_->stop();
  bg_ = child("bg");
  txt_ = childAs<runtime::TextField>("txt");
  if (txt_ && txt_->parent() != nullptr) removeChild(*txt_);
}

void DialogPanel::setCharacterName(const std::string& name) {
  if (!character_) return;
  // An unknown name is logged and changes nothing: the frame and the holder stay as they were.
  if (!character_->frameOfLabel(name)) {
    Logger::log("[ DIALOG ] postać o nazwie: " + name + " nie jest dodana w zasobach!",
                Logger::ERROR);
    return;
  }
  character_->gotoAndStop(name);
  // Looked up after the jump, because the frame shown decides which children the clip has.
  holder_ = character_->childAs<runtime::DisplayObjectContainer>("holder");
  if (!holder_ || GameParams::model == nullptr) return;
  auto* screens = GameParams::model->screenController();
  if (screens == nullptr) return;
  if (auto content = screens->getExternalContent(name)) {
    holder_->addChild(content);
    holderContent_ = content;
  }
}

void DialogPanel::setText(const std::string& text) {
  text_ = text;
  // The text box is taken from the sample's format once and kept until dispose() drops it.
  if (!textMaxSize_ && txt_) textMaxSize_ = Point{txt_->format().width, txt_->format().height};
  if (!textClip_) {
    textClip_ = GameText::make();
    if (!textClip_) return;
    addChild(textClip_);
    formatText();
    placeText();
    return;
  }
  if (isTweening_) return;  // the cross-fade under way ends on the newest text
  isTweening_ = true;
  Tween::to(
      textClip_, TIME_FADE, {{TweenProperty::Alpha, 0}},
      {.ease = runtime::Ease::Linear, .onComplete = [this] { fadedOut(); }, .owner = lifeToken()});
}

void DialogPanel::fadedOut() {
  formatText();
  placeText();
  Tween::to(textClip_, TIME_FADE, {{TweenProperty::Alpha, 1}},
            {.ease = runtime::Ease::Linear,
             .onComplete = [this] { isTweening_ = false; },
             .owner = lifeToken()});
}

void DialogPanel::formatText() {
  if (!textClip_ || !textMaxSize_) return;
  // Ink of the panel's own sample field: the board is light, the renderer's sample is not.
  const int color = txt_ ? static_cast<int>(txt_->format().color) : -1;
  textClip_->setText(text_, *textMaxSize_, "left", true, true, "", color,
                     GameParams::FONT_SIZE_DIALOG);
}

void DialogPanel::placeText() {
  if (!textClip_ || !txt_) return;
  textClip_->setX(txt_->x());
  // The board's top edge, wherever the board's own origin lies.
  double y = txt_->y();
  if (bg_) {
    const auto box = bg_->getBounds(this);
    // Centres the text on the board, but never above the sample field's y. With a board from 300
    // to 500 and a sample at 320, a text 100 high starts at 350, while one 180 high would start at
    // 310 and is held at 320.
    y = std::max(y, box.y + (box.height - textClip_->size().y) / 2);
  }
  textClip_->setY(static_cast<float>(y));
}

void DialogPanel::clear(bool anim) {
  // With no text clip there is nothing to fade, so the callback runs at once even when `anim` is
  // true; only the call without `anim` also disposes the panel.
  if (!anim || !textClip_) {
    runClearOutComplete();
    if (!anim) dispose();
    return;
  }
  Tween::to(textClip_, TIME_FADE, {{TweenProperty::Alpha, 0}},
            {.ease = runtime::Ease::Linear,
             .onComplete = [this] { runClearOutComplete(); },
             .owner = lifeToken()});
}

void DialogPanel::runClearOutComplete() {
  // Taken out and nulled before it runs, so the callback can set a new `clearOutComplete` or call
  // clear() again without being run a second time.
  auto callback = std::move(clearOutComplete);
  clearOutComplete = nullptr;
  if (callback) callback();
}

void DialogPanel::dispose() {
  if (textClip_) {
    if (textClip_->parent() == this) removeChild(*textClip_);
    Tween::killTweensOf(*textClip_);
    textClip_->dispose();
  }
  textClip_.reset();
  // The picture is detached only while it still sits in this holder; it came from the screen
  // controller and may have been moved to another parent since.
  if (holderContent_ && holder_ && holderContent_->parent() == holder_.get()) {
    holder_->removeChild(*holderContent_);
  }
  holderContent_.reset();
  holder_.reset();
  isTweening_ = false;
  textMaxSize_.reset();
  text_.clear();
}

}  // namespace umbrakor::game
