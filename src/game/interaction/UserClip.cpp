/*
 * Replaces the placeholder children of a clip with a figure built by a caller's factory. The
 * constructor clears the children of a clip whose name starts with "user_", setCharacterClass()
 * adds the figure to target(), and dispose() takes it off again. The figure is kept in symbol_,
 * which also tells whether it was already made.
 */
#include "game/interaction/UserClip.h"

#include <vector>

#include "game/utils/Logger.h"
#include "game/view/buttons/CoreButton.h"

namespace umbrakor::game {

UserClip::UserClip() = default;

UserClip::UserClip(const runtime::ClipInit& init) : ClipBox(init) { dropPlaceholder(); }

void UserClip::dropPlaceholder() {
  if (DisplayObject::name().rfind("user_", 0) == 0) target().removeChildren();
}

void UserClip::setCharacterClass(const SymbolClass& symbolClass, int frame) {
  // Everything but the figure goes: a second call keeps the figure on view.
  for (const auto& child : std::vector(target().children())) {
    // The loop walks a copy of the child list, since removeChild() changes the list itself.
    if (child != symbol_) target().removeChild(*child);
  }
  // With a figure already made, the call ends here and its frame argument is not applied.
  if (symbol_ || !symbolClass) return;
  symbol_ = symbolClass();
  if (!symbol_) {
    Logger::log("Brak symbolu postaci", Logger::ERROR);
    return;
  }
  // The figure answers no taps of its own.
  if (auto* button = dynamic_cast<CoreButton*>(symbol_.get())) button->setEnabled(false);
  target().addChild(symbol_);
  // Frames count from 1: a figure of 5 frames takes 1 to 5, while 0 or 6 is logged and the figure
  // just stops.
  if (frame >= 1 && frame <= symbol_->totalFrames()) {
    symbol_->gotoAndStop(frame);
  } else {
    Logger::log("Postać nie ma klatki " + std::to_string(frame), Logger::ERROR);
    symbol_->stop();
  }
}

void UserClip::dispose() {
  if (symbol_) {
    if (auto* parent = symbol_->parent()) parent->removeChild(*symbol_);
    symbol_.reset();
  }
  ClipBox::dispose();
}

}  // namespace umbrakor::game
