#pragma once
// The store parameters of a phone or tablet edition: its application id and the full game's page.

#include <functional>
#include <optional>
#include <string>

#include "game/interfaces/IDeviceParams.h"

namespace umbrakor::game {

class MobileDeviceParams : public IDeviceParams {
 public:
  // Placeholders under a reserved domain until the game is in a store.
  static constexpr const char* APP_ID_IOS_FULL = "100000001";
  static constexpr const char* APP_ID_IOS_DEMO = "100000002";
  static constexpr const char* APP_ID_ANDROID_FULL = "org.example.umbrakor";
  static constexpr const char* APP_ID_ANDROID_DEMO = "org.example.umbrakor.demo";
  static constexpr const char* SHOP_PREFIX_IOS = "https://apps.example.com/app/id";
  static constexpr const char* SHOP_PREFIX_ANDROID = "https://market.example.com/details?id=";
  static constexpr const char* SHOP_PREFIX_AMAZON = "https://appstore.example.com/dp/";

  /// Opens a link outside the game; the shell gives the platform's.
  using LinkOpener = std::function<void(const std::string& url)>;

  MobileDeviceParams(bool full, const std::string& os, LinkOpener opener = nullptr);

  [[nodiscard]] std::string appID() const override { return appID_.value_or(""); }
  [[nodiscard]] std::string shopURL() const override;
  void redirectToShop() override;
  [[nodiscard]] bool hasStore() const { return shopURL_.has_value(); }

 private:
  std::optional<std::string> appID_;
  std::optional<std::string> shopURL_;
  LinkOpener opener_;
};

}  // namespace umbrakor::game
