/*
 * Keeps the font registry behind the static settings and answers lookups by type and locale,
 * taking the locale from the language model for the two shortcuts. It also picks the container for
 * pointer coordinates and puts the settings back to their defaults.
 */
#include "game/params/GameParams.h"

#include "game/interfaces/IModel.h"
#include "game/interfaces/IScreenController.h"
#include "game/model/LanguageModel.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

namespace {

struct FontParams {
  std::string name;
  int type = 0;
};

struct FontLocale {
  std::string locale;
  std::shared_ptr<const FontParams> font;
};

// A function-local static is created on first use, so fonts can be registered during static
// initialisation; it stays empty until the first addFont.
std::optional<std::vector<FontLocale>>& fonts() {
  static std::optional<std::vector<FontLocale>> list;
  return list;
}

}  // namespace

void GameParams::addFont(const std::string& fontName, int type,
                         const std::vector<std::string>& locales) {
  const auto font = std::make_shared<const FontParams>(FontParams{fontName, type});
  if (!fonts()) fonts().emplace();
  // One entry per locale, all sharing one font record: a face given for "en" and "pl" adds two
  // entries. An empty locale list adds none.
  for (const auto& locale : locales) fonts()->push_back({locale, font});
}

std::optional<std::string> GameParams::getFontName(int type, const std::string& locale) {
  if (!fonts()) return std::nullopt;
  // Scans in registration order, which is why the earliest match wins.
  for (const auto& entry : *fonts()) {
    if (entry.font->type == type && entry.locale == locale) return entry.font->name;
  }
  return std::nullopt;
}

std::optional<std::string> GameParams::mainFontName() {
  return getFontName(FONT_TYPE_COMMENT, LanguageModel::getInstance().locale());
}

std::optional<std::string> GameParams::bookFontName() {
  return getFontName(FONT_TYPE_BOOK, LanguageModel::getInstance().locale());
}

runtime::DisplayObjectContainer* GameParams::mouseReference(
    const runtime::DisplayObject* reference) {
  if (model != nullptr && model->screenController() != nullptr) {
    // The raw pointer carries no ownership, so it is valid only while the container is held
    // elsewhere.
    if (const auto parent = model->screenController()->screenParent()) return parent.get();
  }
  return reference != nullptr ? reference->stage() : nullptr;
}

// Repeats the defaults of the header's initialisers; a changed default or a new setting has to be
// entered in both places.
void GameParams::resetForTests() {
  model = nullptr;
  context = nullptr;
  stage = nullptr;
  deviceParams.reset();
  showFullScreenButton = true;
  showCloseButton = true;
  bookFontLeading = -30;
  demoParams.reset();
  isScalable = false;
  scaleMode = 0;
  cutsceneTextClass = nullptr;
  textClipClass = nullptr;
  fonts().reset();
}

}  // namespace umbrakor::game
