#pragma once
// The player's figure beside the door the player came in by. The editor places it as "user_"
// followed by the ids of the doors it stands for; the registry fills it with the figure only
// when the arrival door is among them.

#include <functional>
#include <memory>

#include "game/interaction/ClipBox.h"

namespace umbrakor::game {

class CoreTapButton;

class UserClip : public ClipBox {
 public:
  using SymbolClass = std::function<std::shared_ptr<runtime::MovieClip>()>;

  UserClip();
  explicit UserClip(const runtime::ClipInit& init);

  /// Shows the figure (made once from `symbolClass`) at `frame`, in place of the placeholder.
  void setCharacterClass(const SymbolClass& symbolClass, int frame);
  [[nodiscard]] std::shared_ptr<runtime::MovieClip> symbol() const { return symbol_; }
  void dispose() override;

 private:
  void dropPlaceholder();

  std::shared_ptr<runtime::MovieClip> symbol_;
};

}  // namespace umbrakor::game
