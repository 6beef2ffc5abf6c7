/*
 * Holds the interface movie in one static slot and makes clips from it by symbol name. install()
 * binds the classes first and then stores the loaded movie, which also sets the factory that
 * GameText::make() calls.
 */
#include "game/view/vorgath/InterfaceLibrary.h"

#include "game/params/GameParams.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/GameText.h"
#include "game/view/vorgath/NotepadButton.h"
#include "game/view/vorgath/StockBag.h"
#include "game/view/vorgath/StockElements.h"
#include "game/view/vorgath/TextClip.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::game {

namespace {

// Created on first use and returned by reference, so setMovie() and reset() write to the same slot
// that make() reads.
runtime::MovieDataPtr& heldMovie() {
  static runtime::MovieDataPtr movie;
  return movie;
}

}  // namespace

void InterfaceLibrary::install(runtime::MovieLoader& movies) {
  registerClasses();
  // If the load throws, setMovie() is not reached: the earlier movie and factory stay, though the
  // classes are already bound.
  setMovie(movies.load(MOVIE));
}

void InterfaceLibrary::registerClasses() {
  runtime::ClassRegistry::add<GameText>("GameText");
  runtime::ClassRegistry::add<CommentPanel>("CommentPanel");
  runtime::ClassRegistry::add<DialogPanel>("DialogPanel");
  // The bound name need not match the C++ type: StockBag goes by "Zasobnik".
  runtime::ClassRegistry::add<StockBag>("Zasobnik");
  runtime::ClassRegistry::add<StockElements>("StockElements");
  runtime::ClassRegistry::add<NotepadButton>("VorgathNotepadButton");
  runtime::ClassRegistry::add<TextClip>("TextClip");
}

void InterfaceLibrary::setMovie(runtime::MovieDataPtr movie) {
  heldMovie() = std::move(movie);
  // The factory looks the movie up at each call rather than capturing it, so a later setMovie()
  // takes effect at once, and after reset() it returns null.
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

void InterfaceLibrary::reset() { heldMovie().reset(); }

}  // namespace umbrakor::game
