/*
 * Keeps one cursor clip for the whole program, moved with the pointer by a stage listener and
 * showing one labelled frame per look. init, setCursor and dispose work on the same static state,
 * and looks can be chosen once init has made the clip.
 */
#include "game/control/CursorController.h"

#include "runtime/display/Stage.h"
#include "runtime/display/events/MouseEvent.h"

namespace umbrakor::game {

namespace {

struct CursorState {
  std::shared_ptr<runtime::MovieClip> clip;
  runtime::Stage* stage = nullptr;
  runtime::ListenerId moveListener = 0;
  bool systemPointer = true;
};

CursorState& state() {
  static CursorState cursor;
  return cursor;
}

}  // namespace

void CursorController::init(runtime::Stage* stageReference, const ClipClass& clipClass) {
  // Clears the earlier clip and listener first, so a second init never leaves two on the stage.
  dispose();
  auto& cursor = state();
  cursor.stage = stageReference;
  if (stageReference == nullptr || !clipClass) return;
  cursor.clip = clipClass();
  if (!cursor.clip) return;
  // The clip lies right under the pointer and would otherwise take the presses meant for what is
  // below it.
  cursor.clip->setMouseEnabled(false);
  cursor.clip->setMouseChildren(false);
  stageReference->addChild(cursor.clip);
  // Held weakly through the clip's life token: the listener ends with the clip.
  std::weak_ptr<runtime::MovieClip> weak = cursor.clip;
  cursor.moveListener = stageReference->addEventListener(
      runtime::MouseEvent::MOUSE_MOVE, cursor.clip->lifeToken(), [weak](runtime::Event& event) {
        auto* mouse = dynamic_cast<runtime::MouseEvent*>(&event);
        auto shown = weak.lock();
        if (mouse == nullptr || !shown) return;
        shown->setX(mouse->stageX());
        shown->setY(mouse->stageY());
      });
}

void CursorController::setCursor(const std::string& name) {
  // Holds for the empty name too: unblock before asking for the system pointer.
  if (blocked) return;
  auto& cursor = state();
  if (name.empty()) {
    cursor.systemPointer = true;
    return;
  }
  // A look without a frame of that name leaves the present one showing.
  if (!cursor.clip || !cursor.clip->frameOfLabel(name)) return;
  cursor.clip->gotoAndStop(name);
  cursor.systemPointer = false;
}

void CursorController::setCursor(const std::string& /*name*/, bool /*priority*/) {}

std::shared_ptr<runtime::MovieClip> CursorController::clip() { return state().clip; }

bool CursorController::systemPointerShown() { return state().systemPointer; }

void CursorController::dispose() {
  auto& cursor = state();
  if (cursor.stage == nullptr) return;
  // The clip is taken off only if it still hangs on this stage.
  if (cursor.clip && cursor.clip->parent() == cursor.stage) cursor.stage->removeChild(*cursor.clip);
  if (cursor.moveListener != 0) cursor.stage->removeEventListener(cursor.moveListener);
  cursor.clip.reset();
  cursor.moveListener = 0;
  cursor.stage = nullptr;
  cursor.systemPointer = true;
}

}  // namespace umbrakor::game
