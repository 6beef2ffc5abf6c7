/*
 * Lays out a story text above the button line and fades it in and out, with a blackout behind it
 * if asked. setText does the layout and binds the click area; show and hide run the fades, and
 * taps are turned on when the text is fully visible and off as soon as hiding starts. The flags
 * for the blackout and the navigation remember what show changed, so that later steps undo just
 * that.
 */
#include "game/view/components/CutsceneText.h"

#include <cmath>
#include <utility>

#include "game/interfaces/IModel.h"
#include "game/interfaces/INavigationContainer.h"
#include "game/params/GameParams.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/Blackout.h"
#include "game/utils/Logger.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
constexpr float kButtonTop = 620;
constexpr float kBoxHeight = 500;
constexpr const char* kStoryFont = "EB Garamond";
}  // namespace

CutsceneText::CutsceneText() { takeDrawnChildren(); }

CutsceneText::CutsceneText(const runtime::ClipInit& init) : MovieClip(init) { takeDrawnChildren(); }

void CutsceneText::takeDrawnChildren() {
  // The drawn field serves as a ruler: its place and width are kept and it is removed, since
  // setText builds a field of its own. Without it the defaults stand, 112 + 800 + 112 being a
  // 1024-wide layout.
  if (auto txt = child("txt")) {
    _boxX = txt->x();
    _boxY = txt->y();
    _boxWidth = txt->width();
    if (auto* parent = txt->parent()) parent->removeChild(*txt);
  }
  _btnBG = child("btnBG");
}

void CutsceneText::setText(const std::string& text, const std::string& /*btnText*/,
                           double /*bottom*/, double txtBottomMargin, game::Callback onClick,
                           DisplayObjectPtr clickArea, double initAlpha, std::uint32_t color) {
  // A NaN width means the screen hasn't been measured yet, and every position below would become
  // NaN too.
  if (std::isnan(ScreenSize::scaledWidth)) ScreenSize::update();
  const auto width = static_cast<float>(ScreenSize::scaledWidth);
  // The field is made once; later calls restyle and refill it.
  if (!_text) {
    _text = std::make_shared<runtime::TextField>();
    _text->setX(_boxX);
    _text->setY(_boxY);
    _text->setMouseEnabled(false);
    addChild(_text);
    _boxFixed = true;
  }
  runtime::TextData format;
  format.text = text;
  format.width = _boxWidth;
  format.height = kBoxHeight;
  format.font = GameParams::mainFontName().value_or(kStoryFont);
  format.fontSize = static_cast<float>(GameParams::FONT_SIZE_CUTSCENE);
  // Drops whatever lies above the 24 colour bits: 0xFF336699 becomes 0x336699.
  format.color = color & 0xFFFFFFU;
  format.align = runtime::TextAlign::Center;
  format.wrap = true;
  _text->setFormat(format);
  _text->setText(text);  // the format keeps the field's old text
  // Measured after the format and text are set, as both change the size.
  const float textWidth = _text->textWidth();
  const float textHeight = _text->textHeight();
  // The wider of text and box is centred. On a 1024-wide screen an 800 box starts at 112, and a
  // text measuring 900 would start at 62.
  _text->setX(std::floor((width - std::max(textWidth, _boxWidth)) / 2));
  if (_btnBG) {
    _btnBG->setX((width - _btnBG->width()) / 2);
    _btnBG->setY(kButtonTop);
  }
  // This is the top of a block that ends right at the button line. With a height of 200 it is 420;
  // without a margin it is halved to 210, which centres the block between 0 and 620, and a margin
  // of 35 gives 385.
  float top = kButtonTop - textHeight;
  top = std::isnan(txtBottomMargin) ? top / 2 : top - static_cast<float>(txtBottomMargin);
  _text->setY(top);
  _onClick = std::move(onClick);
  // Unhooks the area of an earlier call first, so that a call without one leaves no old area
  // listening.
  setClickArea(nullptr);
  if (_onClick && clickArea) {
    setClickArea(std::move(clickArea));
  } else if (_onClick) {
    Logger::log("Określono 'clickHandler', a nie określono 'clickArea'!", Logger::WARNING);
  }
  setAlpha(static_cast<float>(initAlpha));
  // A text that starts invisible must not take taps; shown() turns them on after the fade.
  if (initAlpha == 0) setActive(false);
}

void CutsceneText::setClickArea(DisplayObjectPtr area) {
  // The listener has to come off while _clickArea is still the old area. _active is then reset, or
  // setActive(true) would take the new area for one already hooked and return.
  listenToArea(false);
  _clickArea = std::move(area);
  _active = false;
  if (_clickArea) setActive(true);
}

void CutsceneText::setActive(bool value) {
  if (value == _active || !_clickArea) return;
  _active = value;
  listenToArea(value);
}

void CutsceneText::listenToArea(bool on) {
  if (!_clickArea) return;
  if (on) {
    _clickArea->addEventListener(InteractiveParams::TAP, this, &CutsceneText::onAreaTap);
  } else {
    _clickArea->removeEventListener(InteractiveParams::TAP, this, &CutsceneText::onAreaTap);
  }
}

void CutsceneText::onAreaTap(runtime::Event& /*event*/) {
  // The callback is copied so that it may call dispose() or setText, which replace _onClick, while
  // it runs.
  if (auto click = _onClick) click();
}

void CutsceneText::fadeTo(float alpha, double seconds, game::Callback done) {
  runtime::TweenOptions options;
  // The owner token ties the tween to this object, because the callbacks passed in capture a bare
  // `this`.
  options.owner = lifeToken();
  options.onComplete = std::move(done);
  runtime::Tween::to(std::static_pointer_cast<runtime::DisplayObject>(shared()),
                     std::max(seconds, 0.0), {{runtime::TweenProperty::Alpha, alpha}}, options);
}

void CutsceneText::show(bool showBlackout, ContainerPtr blackoutParent, game::Callback onVisible,
                        game::Callback onHidden, bool hideNavigation) {
  // A text already opaque stays as it is, and the callbacks passed in are not kept. setText's
  // default alpha is 1, so a text meant to fade in needs initAlpha below 1.
  if (alpha() >= 1) return;
  _onVisible = std::move(onVisible);
  _onHidden = std::move(onHidden);
  IModel* model = GameParams::model;
  if (hideNavigation && model != nullptr && model->navigation() != nullptr) {
    model->navigation()->setNavigationTransparency(0, true, false);
    _restoreNavigation = true;
  }
  // The fade time follows the alpha still to gain. From 0.25 it is 0.75, which takes 1.5 seconds
  // over a blackout and 0.375 without one.
  const double remaining = 1.0 - alpha();
  if (showBlackout && blackoutParent) {
    _useBlackout = true;
    // The text starts to fade from Blackout's first callback; the second is kept for the end,
    // after hiddenText lowers the black.
    Blackout::show(
        blackoutParent, [this, remaining] { fadeTo(1, remaining * 2, [this] { shown(); }); },
        [this] { blackoutHidden(); }, 2, -1, -1, false, true);
    return;
  }
  fadeTo(1, remaining * 0.5, [this] { shown(); });
}

void CutsceneText::shown() {
  listenToArea(true);
  _active = _clickArea != nullptr;
  if (auto visible = _onVisible) visible();
}

void CutsceneText::hide(bool showNavigation) {
  if (alpha() <= 0) return;
  // Navigation comes back if show() hid it and this caller also wants it.
  _restoreNavigation = _restoreNavigation && showNavigation;
  listenToArea(false);
  _active = false;
  fadeTo(0, alpha() * 0.5, [this] { hiddenText(); });
  // Exchanged for null before the call, so it runs once per setOnHideStarted and may set a new one
  // itself.
  if (auto started = std::exchange(_onHideStarted, nullptr)) started();
}

void CutsceneText::hiddenText() {
  // Lowers just the blackout that show() raised; clearing the flag first keeps a later hide from
  // lowering one that belongs to someone else.
  if (!_useBlackout) return;
  _useBlackout = false;
  Blackout::hide();
}

void CutsceneText::blackoutHidden() {
  if (auto hidden = _onHidden) hidden();
  IModel* model = GameParams::model;
  if (_restoreNavigation && model != nullptr && model->navigation() != nullptr) {
    model->navigation()->setNavigationTransparency(1, true, false);
  }
  _restoreNavigation = false;
}

void CutsceneText::dispose() {
  IModel* model = GameParams::model;
  // Disposed while the navigation is hidden, the text must bring it back here, as the fade that
  // would have done so is killed next.
  if (_restoreNavigation && model != nullptr && model->navigation() != nullptr) {
    model->navigation()->setNavigationTransparency(1, false, false);
  }
  runtime::Tween::killTweensOf(*this);
  _onClick = nullptr;
  setClickArea(nullptr);
  _onHideStarted = nullptr;
  _onVisible = nullptr;
  _onHidden = nullptr;
  _restoreNavigation = false;
  // The field is emptied but kept, so setText can fill it again.
  if (_text) _text->setText("");
}

}  // namespace umbrakor::game
