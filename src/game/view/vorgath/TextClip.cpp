/*
 * Shows a text once both the text and the model are there, whichever comes first: setText tries at
 * once, and onAddedToStage tries again. showText builds the field a single time, in the place
 * marked by the child "text_area". A tap then shows the comment, if one was given.
 */
#include "game/view/vorgath/TextClip.h"

#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/view/vorgath/GameText.h"

namespace umbrakor::game {

TextClip::TextClip() = default;

TextClip::TextClip(const runtime::ClipInit& init) : CoreTapButton(init) {}

void TextClip::setText(const std::string& text, const std::optional<std::string>& comment,
                       int color) {
  // The first text wins; later calls change nothing until dispose clears it.
  if (text_) return;
  text_ = text;
  comment_ = comment;
  color_ = color == -1 ? DEFAULT_COLOR : color;
  if (model() != nullptr) showText();
}

void TextClip::onAddedToStage() {
  CoreTapButton::onAddedToStage();
  if (text_ && !textField_ && model() != nullptr) showText();
}

void TextClip::showText() {
  if (textField_ || !text_) return;
  textField_ = GameText::make();
  if (!textField_) return;
  std::string words;
  if (auto* dialogs = model() != nullptr ? model()->dialogController() : nullptr) {
    // text_ is a key for the dialog controller, not the words shown. Without a controller the
    // field stays empty.
    words = dialogs->getComment(*text_);
  }
  auto area = child("text_area");
  const Point box = area ? Point{area->width(), area->height()} : Point{};
  textField_->setText(words, box, "center", true, true, GameParams::bookFontName().value_or(""),
                      color_, GameParams::FONT_SIZE_BOOK, true, GameParams::bookFontLeading, true);
  textField_->setMouseEnabled(false);
  textField_->setMouseChildren(false);
  if (area) {
    textField_->setX(area->x());
    textField_->setY(area->y());
    // The area only lends its size and position, so it goes once both are read.
    if (auto* parent = area->parent()) parent->removeChild(*area);
  }
  addChild(textField_);
  if (comment_ && !comment_->empty()) {
    const runtime::LifeToken life = lifeToken();
    onTapFunction = [this, life](CoreTapButton& /*button*/) {
      if (runtime::alive(life)) tapped();
    };
  } else {
    // With no comment a tap has nothing to show.
    setEnabled(false);
  }
}

void TextClip::tapped() {
  if (!comment_ || model() == nullptr || model()->dialogController() == nullptr) return;
  model()->dialogController()->showComment(*comment_);
}

void TextClip::dispose() {
  if (textField_) {
    if (textField_->parent() == this) removeChild(*textField_);
    textField_->dispose();
    textField_.reset();
  }
  // Clearing the text also keeps onAddedToStage from building the field again.
  text_.reset();
  comment_.reset();
  CoreTapButton::dispose();
}

}  // namespace umbrakor::game
