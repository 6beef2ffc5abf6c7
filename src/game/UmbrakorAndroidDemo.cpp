/*
 * Builds the demo's shop parameters from the device parameters that the base constructor has just
 * stored, and hooks package loading onto the end of the preloader's fade, put off to the next
 * frame through FrameController.
 */
#include "game/UmbrakorAndroidDemo.h"

#include "game/control/FrameController.h"
#include "game/params/GameParams.h"
#include "game/vobjects/DemoParamsVO.h"
#include "game/vobjects/MobileDeviceParams.h"

namespace umbrakor::game {

UmbrakorAndroidDemo::UmbrakorAndroidDemo(Services services) : UmbrakorAndroid(std::move(services)) {
  if (GameParams::deviceParams) {
    GameParams::demoParams =
        DemoParamsVO(GameParams::deviceParams->shopURL(), DemoParamsVO::SHOP_ID_MOBILE);
  }
}

void UmbrakorAndroidDemo::preloaderShowComplete() {
  FrameController::getInstance().addNextFrameFunctionFor(lifeToken(), [this] { loadClasses(); });
}

}  // namespace umbrakor::game
