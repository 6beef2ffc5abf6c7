#pragma once
// The store parameters of the device the game runs on.

#include <string>

namespace umbrakor::game {

class IDeviceParams {
 public:
  virtual ~IDeviceParams() = default;
  [[nodiscard]] virtual std::string appID() const = 0;
  [[nodiscard]] virtual std::string shopURL() const = 0;
  virtual void redirectToShop() = 0;
};

}  // namespace umbrakor::game
