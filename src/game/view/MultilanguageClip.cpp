/*
 * Holds a clip still on the frame of one language and ends it when it leaves the stage.
 */
#include "game/view/MultilanguageClip.h"

#include "game/interaction/IClipController.h"
#include "game/interfaces/IModel.h"
#include "game/utils/Logger.h"

namespace umbrakor::game {

MultilanguageClip::MultilanguageClip() { target().stop(); }

MultilanguageClip::MultilanguageClip(const runtime::ClipInit& init) : ClipBox(init) {
  target().stop();
}

void MultilanguageClip::setLanguage(const std::string& locale) {
  // Without a frame for the language, the clip stays where it is and a log entry is written.
  if (!target().frameOfLabel(locale)) {
    Logger::log("KLIP [ " + DisplayObject::name() + " ] nie zawiera klatki dla języka: " + locale,
                Logger::LOG);
    return;
  }
  target().gotoAndStop(locale);
}

void MultilanguageClip::onRemovedFromStage() {
  // The registry may hold the last other reference, so this one keeps the clip alive until dispose
  // has returned.
  auto hold = shared();
  if (model() != nullptr && model()->clipController() != nullptr) {
    model()->clipController()->removeFromClipsVector(std::dynamic_pointer_cast<IClip>(hold));
  }
  ClipBox::onRemovedFromStage();
  dispose();
}

}  // namespace umbrakor::game
