#pragma once
// The close-up of one painting of screens 65 to 68 ("obraz": painting). Brushes clean a dirty
// painting; knives cut one that hides a piece of the sword, once per screen. Thirty paintings
// cleaned without a cut, or the third cut, ends the paintings' story.

#include <memory>
#include <string>

#include "game/view/ScreenCore.h"

namespace umbrakor::game {

class CoreTapButton;

class ObrazZoom : public ScreenCore {
 public:
  static constexpr const char* NOTE = "s65_katedra_miecz";
  static constexpr int NOTE_PIECES = 3;

  ObrazZoom() = default;
  explicit ObrazZoom(const runtime::ClipInit& init) : ScreenCore(init) {}

  void start() override;
  void dispose() override;

  [[nodiscard]] int obrazState() const { return _obrazState; }
  /// "z05_obraz" for painting 5.
  [[nodiscard]] static std::string assetName(int image);

 private:
  [[nodiscard]] std::shared_ptr<runtime::DisplayObject> part(const std::string& name) const;
  void showLayers();
  void tapped();
  [[nodiscard]] int clean();
  [[nodiscard]] int cut();
  void other();
  void fade(const std::shared_ptr<runtime::DisplayObject>& layer, float to);
  void outcome(int result);
  void comment(const std::string& name, bool global = true, std::function<void()> after = {});

  int _zoomID = -1;
  int _screenID = -1;
  std::string _noteOrder;
  bool _zaznaczenieWidoczne = false;
  bool _noteSaved = false;
  int _obrazState = 0;
  std::shared_ptr<runtime::DisplayObjectContainer> _obraz;
  std::shared_ptr<CoreTapButton> _button;
};

}  // namespace umbrakor::game
