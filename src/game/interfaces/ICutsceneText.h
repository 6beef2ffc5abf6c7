/*
 * Declares how story text is filled in, shown and hidden, without fixing how it is drawn. Callers
 * hand over callbacks for the tap, for the text becoming visible, for the start of hiding and for
 * its end.
 */
#pragma once
// The centred story text of a cutscene, with the area whose tap goes on.

#include <cmath>
#include <cstdint>
#include <string>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/IDisposable.h"

namespace umbrakor::game {

class ICutsceneText : public IDisposable {
 public:
  // NAN marks a measure that was not given; it has to be tested with std::isnan, because NAN never
  // equals itself.
  virtual void setText(const std::string& text, const std::string& btnText, double bottom = NAN,
                       double txtBottomMargin = NAN, Callback onClick = nullptr,
                       DisplayObjectPtr clickArea = nullptr, double initAlpha = 1,
                       std::uint32_t color = 0xFFFFFF) = 0;
  virtual void setClickArea(DisplayObjectPtr area) = 0;
  virtual void setActive(bool value) = 0;
  virtual void setOnHideStarted(Callback func) = 0;
  [[nodiscard]] virtual Callback onHideStarted() const = 0;
  // hideNavigation here and showNavigation in hide() are a pair, so a caller that keeps the
  // navigation on view passes false to both.
  virtual void show(bool showBlackout = true, ContainerPtr blackoutParent = nullptr,
                    Callback onVisible = nullptr, Callback onHidden = nullptr,
                    bool hideNavigation = true) = 0;
  virtual void hide(bool showNavigation = true) = 0;
};

}  // namespace umbrakor::game
