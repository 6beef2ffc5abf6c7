#pragma once
// The picture of one inventory item (symbol `Elementy`): frame N shows item N, the child
// `element` shows the count, `blink` the highlight, and the hidden `area` is its hit area.
// The bag makes one per held item for its column, and keeps one as the selected item.

#include <string>

#include "runtime/display/MovieClip.h"

namespace umbrakor::game {

class StockElements : public runtime::MovieClip {
 public:
  static constexpr const char* SYMBOL = "Elementy";

  explicit StockElements(const runtime::ClipInit& init);

  /// Shows item `id` (clamped to the frames there are) with the count `state` and keeps its name.
  void setIDAndState(int id, int state = 0, const std::string& name = "");
  void over();
  void out();
  [[nodiscard]] bool enabled() const { return enabled_; }
  /// Enabled, the picture takes the pointer through its `area` and shows the hand.
  void setEnabled(bool value);

  /// Place in the open column; -1 once it is the selected picture.
  int index = -1;
  int id = 0;
  int state = 0;
  std::string elementName;

 private:
  bool enabled_ = false;
};

}  // namespace umbrakor::game
