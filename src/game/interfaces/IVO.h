#pragma once
// Marks the records parsed from the documents or kept in the save.

namespace umbrakor::game {

class IVO {
 public:
  virtual ~IVO() = default;
};

}  // namespace umbrakor::game
