/*
 * Fills the class registry with pairs of a C++ class and the name that movies use for it, which
 * has to happen before symbols of these classes are instantiated.
 */
#include "game/view/InteractionClasses.h"

#include "game/interaction/UserClip.h"
#include "game/view/MultilanguageClip.h"
#include "game/view/StepAnimation.h"
#include "game/view/buttons/ClickAndHold.h"
#include "game/view/buttons/DemoShopBTN.h"
#include "game/view/buttons/DoorButton.h"
#include "game/view/buttons/DoorSymbol.h"
#include "game/view/buttons/MultiFrameButton.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/buttons/PlayStopButton.h"
#include "game/view/buttons/PressButton.h"
#include "game/view/buttons/SimpleTouchButton.h"
#include "game/view/buttons/SkeletonHandButton.h"
#include "game/view/buttons/TwoFrameButton.h"
#include "runtime/display/ClassRegistry.h"

namespace umbrakor::game {

// The strings are matched against names stored in the movies, so renaming a C++ class must leave
// its string alone. ClipBox, MultiFPSClip and CoreTapButton have no include of their own here;
// their declarations arrive through the other headers.
void InteractionClasses::registerAll() {
  using runtime::ClassRegistry;
  ClassRegistry::add<ClipBox>("ClipBox");
  ClassRegistry::add<UserClip>("UserClip");
  ClassRegistry::add<MultiFPSClip>("MultiFPSClip");
  ClassRegistry::add<MultilanguageClip>("MultilanguageClip");
  ClassRegistry::add<StepAnimation>("StepAnimation");
  ClassRegistry::add<CoreTapButton>("CoreTapButton");
  ClassRegistry::add<ClickAndHold>("ClickAndHold");
  ClassRegistry::add<PressButton>("PressButton");
  ClassRegistry::add<MultiFrameButton>("MultiFrameButton");
  ClassRegistry::add<TwoFrameButton>("TwoFrameButton");
  ClassRegistry::add<SimpleTouchButton>("SimpleTouchButton");
  ClassRegistry::add<OverOutButton>("OverOutButton");
  ClassRegistry::add<PlayStopButton>("PlayStopButton");
  ClassRegistry::add<SkeletonHandButton>("SkeletonHandButton");
  ClassRegistry::add<DoorButton>("DoorButton");
  ClassRegistry::add<DoorSymbol>("DoorSymbol");
  // A second name for the same class: symbols called "DoorSymbol" and "VorgathDoorSymbol" both
  // become a DoorSymbol.
  ClassRegistry::add<DoorSymbol>("VorgathDoorSymbol");
  ClassRegistry::add<DemoShopBTN>("DemoShopBTN");
}

}  // namespace umbrakor::game
