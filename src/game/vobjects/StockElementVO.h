#pragma once
// One inventory record: item id, count held and the order letters still held.

#include <string>

#include "game/interfaces/IVO.h"

namespace umbrakor::game {

class StockElementVO : public IVO {
 public:
  StockElementVO(int itemType, int count, std::string letters = "")
      : type(itemType), state(count), order(std::move(letters)) {}

  int type;
  int state;
  std::string order;

  [[nodiscard]] std::string toString() const {
    return "[ StockElementVO ] type: " + std::to_string(type) +
           ", state: " + std::to_string(state) + ", order: " + order;
  }
};

}  // namespace umbrakor::game
