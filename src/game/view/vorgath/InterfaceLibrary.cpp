#include "game/view/vorgath/InterfaceLibrary.h"

#include <array>

#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/view/buttons/Slider.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/GameText.h"
#include "game/view/vorgath/NotepadButton.h"
#include "game/view/vorgath/StockBag.h"
#include "game/view/vorgath/StockElements.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/text/FontRegistry.h"

namespace umbrakor::game {

namespace {

runtime::MovieDataPtr& heldMovie() {
  static runtime::MovieDataPtr movie;
  return movie;
}

/// Makes `alias` draw with the faces of a shipped family.
void alias(runtime::FontRegistry& fonts, const std::string& alias, const std::string& family) {
  using runtime::FaceKind;
  for (auto kind : {FaceKind::Regular, FaceKind::Italic, FaceKind::Bold, FaceKind::BoldItalic}) {
    if (auto face = fonts.exactFace(family, kind)) fonts.registerFace(alias, kind, face);
  }
}

}  // namespace

void InterfaceLibrary::registerClasses() {
  runtime::ClassRegistry::add<GameText>("GameText");
  runtime::ClassRegistry::add<CommentPanel>("CommentPanel");
  runtime::ClassRegistry::add<DialogPanel>("DialogPanel");
  runtime::ClassRegistry::add<StockBag>("Zasobnik");
  runtime::ClassRegistry::add<StockElements>("StockElements");
  runtime::ClassRegistry::add<NotepadButton>("VorgathNotepadButton");
  runtime::ClassRegistry::add<Slider>("Slider");
}

void InterfaceLibrary::setMovie(runtime::MovieDataPtr movie) {
  heldMovie() = std::move(movie);
  GameParams::textClipClass = []() -> std::shared_ptr<runtime::DisplayObject> {
    return make(GameText::SYMBOL);
  };
}

const runtime::MovieDataPtr& InterfaceLibrary::movie() { return heldMovie(); }

runtime::MovieClipPtr InterfaceLibrary::make(const std::string& symbol) {
  const auto& movie = heldMovie();
  if (!movie || !movie->symbols.contains(symbol)) return nullptr;
  return runtime::ClassRegistry::instantiate(movie, symbol);
}

void InterfaceLibrary::registerFonts(runtime::FontRegistry& fonts) {
  alias(fonts, FONT_COMMENT, "Vollkorn");
  alias(fonts, FONT_COMMENT_RU, "EB Garamond");
  alias(fonts, FONT_BOOK, "Linux Libertine");
  std::vector<std::string> latin;
  std::vector<std::string> all;
  for (const char* code : LanguageModel::CODES) {
    all.emplace_back(code);
    if (std::string(code) != LanguageModel::RU) latin.emplace_back(code);
  }
  GameParams::addFont(FONT_COMMENT, GameParams::FONT_TYPE_COMMENT, latin);
  GameParams::addFont(FONT_COMMENT_RU, GameParams::FONT_TYPE_COMMENT, {LanguageModel::RU});
  GameParams::addFont(FONT_BOOK, GameParams::FONT_TYPE_BOOK, all);
}

void InterfaceLibrary::reset() { heldMovie().reset(); }

}  // namespace umbrakor::game
