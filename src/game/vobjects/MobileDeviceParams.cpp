/*
 * Picks the application id by edition and the store page by system, then hands that page to the
 * opener on request.
 */
#include "game/vobjects/MobileDeviceParams.h"

#include "game/utils/Logger.h"

namespace umbrakor::game {

MobileDeviceParams::MobileDeviceParams(bool full, const std::string& os, LinkOpener opener)
    : opener_(std::move(opener)) {
  if (os == "ios") {
    appID_ = full ? APP_ID_IOS_FULL : APP_ID_IOS_DEMO;
    // The page uses the full game's id even in the demo, so a demo player is led to the full game.
    shopURL_ = std::string(SHOP_PREFIX_IOS) + APP_ID_IOS_FULL;
  } else if (os == "android" || os == "amazon") {
    appID_ = full ? APP_ID_ANDROID_FULL : APP_ID_ANDROID_DEMO;
    shopURL_ = std::string(os == "android" ? SHOP_PREFIX_ANDROID : SHOP_PREFIX_AMAZON) +
               APP_ID_ANDROID_FULL;
  }
}

std::string MobileDeviceParams::shopURL() const {
  std::string url = shopURL_.value_or("");
  Logger::log("SHOP URL REQUESTED: " + url);
  return url;
}

void MobileDeviceParams::redirectToShop() {
  // Does nothing without an opener or on a system with no store page.
  if (opener_ && shopURL_) opener_(*shopURL_);
}

}  // namespace umbrakor::game
