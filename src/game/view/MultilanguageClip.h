#pragma once
// A configurable clip with one frame per language, each labelled with its code; the registry
// shows the current language's frame when the clip registers and whenever the language changes.
// Taking it off the display ends it.

#include <string>

#include "game/interaction/ClipBox.h"
#include "game/interfaces/IMultilanguage.h"

namespace umbrakor::game {

class MultilanguageClip : public ClipBox, public IMultilanguage {
 public:
  MultilanguageClip();
  explicit MultilanguageClip(const runtime::ClipInit& init);

  void setLanguage(const std::string& locale) override;

 protected:
  void onRemovedFromStage() override;
};

}  // namespace umbrakor::game
