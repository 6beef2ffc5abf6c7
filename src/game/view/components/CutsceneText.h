#pragma once
// One centred block of story text above a drawn button background, for the text cutscene and
// the intro's story pages. Drawn as a library clip with a `txt` field that gives the text
// block's place and width, a `btnBG` background and a `btnTxt` field; built by code without
// them, it centres an 800-wide block.

#include <functional>
#include <memory>

#include "game/interfaces/ICutsceneText.h"
#include "game/interfaces/IDisposable.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace umbrakor::game {

class CutsceneText : public runtime::MovieClip, public ICutsceneText {
 public:
  CutsceneText();
  explicit CutsceneText(const runtime::ClipInit& init);

  void setText(const std::string& text, const std::string& btnText, double bottom = NAN,
               double txtBottomMargin = NAN, game::Callback onClick = nullptr,
               DisplayObjectPtr clickArea = nullptr, double initAlpha = 1,
               std::uint32_t color = 0xFFFFFF) override;
  void setClickArea(DisplayObjectPtr area) override;
  void setActive(bool value) override;
  void setOnHideStarted(game::Callback func) override { _onHideStarted = std::move(func); }
  [[nodiscard]] game::Callback onHideStarted() const override { return _onHideStarted; }
  void show(bool showBlackout = true, ContainerPtr blackoutParent = nullptr,
            game::Callback onVisible = nullptr, game::Callback onHidden = nullptr,
            bool hideNavigation = true) override;
  void hide(bool showNavigation = true) override;
  void dispose() override;

  /// The rendered text block, or null before the first `setText`.
  [[nodiscard]] const std::shared_ptr<runtime::TextField>& textBlock() const { return _text; }

 private:
  void takeDrawnChildren();
  void onAreaTap(runtime::Event& event);
  void listenToArea(bool on);
  void fadeTo(float alpha, double seconds, game::Callback done);
  void shown();
  void hiddenText();
  void blackoutHidden();

  float _boxX = 112;
  float _boxY = 0;
  float _boxWidth = 800;
  bool _boxFixed = false;
  std::shared_ptr<runtime::TextField> _text;
  DisplayObjectPtr _btnBG;
  game::Callback _onClick;
  DisplayObjectPtr _clickArea;
  bool _active = false;
  bool _useBlackout = false;
  bool _restoreNavigation = false;
  game::Callback _onVisible;
  game::Callback _onHidden;
  game::Callback _onHideStarted;
};

}  // namespace umbrakor::game
