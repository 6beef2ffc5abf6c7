#pragma once
// The store link of the demo's closing screen and which store label its button shows.

#include <string>

namespace umbrakor::game {

struct DemoParamsVO {
  static constexpr int SHOP_ID_MAIN = 1;
  static constexpr int SHOP_ID_MOBILE = 1;
  static constexpr int SHOP_ID_MAC = 1;
  static constexpr int SHOP_ID_WEB = 2;
  static constexpr int SHOP_ID_STEAM = 3;

  explicit DemoParamsVO(std::string url = "", int id = 0) : shopURL(std::move(url)), shopID(id) {}

  std::string shopURL;
  int shopID;
};

}  // namespace umbrakor::game
