/*
 * Lends the sample field's format to any text: setText() copies the format, overrides what the
 * caller asked for, writes it back and then positions the field. make() obtains instances through
 * the factory in GameParams, so callers need not know the movie behind it.
 */
#include "game/view/vorgath/GameText.h"

#include "game/params/GameParams.h"

namespace umbrakor::game {

namespace {

runtime::TextAlign alignOf(const std::string& name) {
  // Every other name, "" included, falls through to left.
  if (name == "center") return runtime::TextAlign::Center;
  if (name == "right") return runtime::TextAlign::Right;
  return runtime::TextAlign::Left;
}

}  // namespace

GameText::GameText(const runtime::ClipInit& init) : MovieClip(init) {
  field_ = childAs<runtime::TextField>("sample_txt");
  // The sample only lends its format; it shows again when a text is set.
  if (field_ && field_->parent() != nullptr) removeChild(*field_);
}

void GameText::setText(const std::string& text, Point size, const std::string& align, bool wrap,
                       bool placeOnStage, const std::string& fontName, int color, int textSize,
                       bool italic, double leading, bool centerV) {
  if (!field_) return;
  // Remembered on the first call only, because centring moves the field. With a start of 10 and a
  // box of 100, a text 40 high goes to 40; a following one 60 high must go to 10 + 20 = 30, not 40
  // + 20 = 60.
  if (!start_) start_ = Point{field_->x(), field_->y()};
  // The copy carries whatever an earlier call set, so a colour of -1 keeps the last colour used,
  // while italic and alignment are overwritten each time.
  runtime::TextData format = field_->format();
  format.wrap = wrap;
  format.width = static_cast<float>(size.x);
  format.height = static_cast<float>(size.y);
  if (!fontName.empty()) {
    format.font = fontName;
  } else if (auto main = GameParams::mainFontName()) {
    format.font = *main;
  }
  if (color != -1) format.color = static_cast<unsigned>(color);
  if (textSize != -1) format.fontSize = static_cast<float>(textSize);
  format.italic = italic;
  if (!std::isnan(leading)) format.leading = static_cast<float>(leading);
  format.align = alignOf(align);
  field_->setFormat(format);
  field_->setText(text);
  double y = start_->y;
  // The height can be measured only now, after both format and text are in the field.
  if (centerV) y += (size.y - field_->textHeight()) / 2;
  field_->setY(static_cast<float>(y));
  if (placeOnStage) addChild(field_);
}

Point GameText::size() const {
  if (!field_) return {};
  return {field_->format().width, field_->textHeight()};
}

std::shared_ptr<GameText> GameText::make() {
  // Null when no factory is set, and also when the factory gives null or a clip of another class.
  if (!GameParams::textClipClass) return nullptr;
  return std::dynamic_pointer_cast<GameText>(GameParams::textClipClass());
}

void GameText::clear() {
  if (field_) field_->setText("");
}

void GameText::dispose() { clear(); }

}  // namespace umbrakor::game
