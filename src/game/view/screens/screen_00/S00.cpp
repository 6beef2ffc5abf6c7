/*
 * Runs the menu from entry to exit: start() plays the title or jumps to its end, and both ways,
 * like a menu without a title clip, lead to activate(). That wires the close button, gives the
 * clip its pointer input back and sends "finished"; dispose() sends "disposed".
 */
#include "game/view/screens/screen_00/S00.h"

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interfaces/IScreenVO.h"
#include "game/utils/DeviceDetectUtils.h"

namespace umbrakor::game {

S00::S00() = default;

S00::S00(const runtime::ClipInit& init) : ScreenCore(init) { anim_ = childAs<MenuTitle>("anim"); }

void S00::sendStep(const std::string& step) {
  GameEvent event(GameEvent::SCREEN_EVENT, Record{{"step", step}});
  GameDispatcher::dispatch(event);
}

void S00::start() {
  ScreenCore::start();
  const auto prev = _model != nullptr ? _model->prevScreenVO() : nullptr;
  if (!anim_) {
    activate();
    return;
  }
  // With no previous screen, or coming from screen 75, the title plays; coming from screen 1 it is
  // skipped. The jump precedes activate(), which looks for the close button on the frame then
  // shown.
  if (prev && prev->id() != FINAL_SCREEN_ID) {
    anim_->gotoAndStop("stop");
    activate();
    return;
  }
  titlePlaying_ = true;
  anim_->setMouseEnabled(false);
  anim_->setMouseChildren(false);
  anim_->onFinish = [this] { activate(); };
  anim_->onButtonShow = [this](const std::string& name) { buttonShow(name); };
  anim_->gotoAndPlay(1);
}

void S00::activate() {
  titlePlaying_ = false;
  if (anim_) {
    closeBtn_ = anim_->childAs<CoreTapButton>("close_btn");
    if (closeBtn_)
      closeBtn_->onTapFunction = [this](CoreTapButton& button) { closeTapped(button); };
    anim_->setMouseEnabled(true);
    anim_->setMouseChildren(true);
    anim_->onButtonShow = nullptr;
  }
  // A skipped title gets no call through onButtonShow, so the close button is hidden on iOS from
  // here. After a played title this only repeats the check.
  buttonShow("close");
  sendStep("finished");
}

void S00::buttonShow(const std::string& name) {
  if (name != "close" || !anim_) return;
  // The store rules of one system forbid an application that quits itself.
  if (DeviceDetectUtils::os == std::string(DeviceDetectUtils::OS_IOS)) {
    if (auto close = anim_->child("close_btn")) close->setVisible(false);
  }
}

void S00::closeTapped(CoreTapButton& /*button*/) {
  GameEvent event(GameEvent::SHOW_POPUP, Record{{"type", std::string("close")}});
  GameDispatcher::dispatch(event);
}

void S00::dispose() {
  sendStep("disposed");
  if (closeBtn_) closeBtn_->onTapFunction = nullptr;
  closeBtn_.reset();
  if (anim_) {
    anim_->onButtonShow = nullptr;
    // A title left while it plays must not wake the buttons of a menu that is gone.
    anim_->onFinish = nullptr;
  }
  titlePlaying_ = false;
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
