#include "game/view/PopupClasses.h"

#include "game/view/PausePopup.h"
#include "game/view/buttons/OverOutButton.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

void PopupClasses::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<ESCPopup>("ESCPopupClip");
  // Each button rests at the end of its "over" run and goes back to frame 1 after "out"; the
  // drawn timelines say so, and the shared class plays the runs.
  for (const char* name : {"popup_btn_back_to_menu", "popup_btn_exit", "popup_btn_save_and_exit",
                           "popup_btn_yes", "popup_btn_no"}) {
    ClassRegistry::add<OverOutButton>(name);
  }
}

}  // namespace umbrakor::game
