/*
 * Lays the plans parts into the screen when it starts, runs the start action and the note check
 * once it is in view, and gives the parts back on disposal. The part list filled in ustawPlany is
 * what dispose relies on to find parts that now lie inside the screen's own clips. The model and
 * record must be set before start and screenStarted, which otherwise skip the work that needs
 * them.
 */
#include "game/view/ScreenCore.h"

#include <fmt/format.h>

#include <utility>

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/ScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IScreenController.h"
#include "game/utils/Logger.h"

namespace umbrakor::game {

std::string ScreenCore::plansAssetName(const ScreenVO* vo) {
  const int digits = vo != nullptr && vo->type() == "zoom" ? vo->id() : 0;
  return fmt::format("z{:02d}_plany", digits);
}

runtime::DisplayObjectContainer* ScreenCore::screenParent() {
  return _screenParent ? _screenParent.get() : this;
}

void ScreenCore::start() { ustawPlany(); }

void ScreenCore::ustawPlany() {
  if (_model == nullptr || _model->screenController() == nullptr) return;
  const auto current = std::dynamic_pointer_cast<ScreenVO>(_model->currentScreenVO());
  const std::string name = plansAssetName(current.get());
  auto plans = _model->screenController()->getExternalContent(name);
  if (!plans) {
    Logger::log("plik '" + name + "' nie istnieje dla tego screenu", Logger::LOG);
    return;
  }
  _plany = plans;
  _plany->setMouseEnabled(false);
  _plany->setMouseChildren(false);
  // A copy: parts leave the plans clip as they are laid.
  const auto parts = _plany->children();
  for (const auto& part : parts) {
    auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(part);
    if (!container || container->name().empty()) continue;
    container->setX(0);
    container->setY(0);
    container->setMouseEnabled(false);
    // Recorded even when the screen has no clip of that name, so dispose can check every named
    // part.
    _plansParts.push_back(container);
    auto member = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child(part->name()));
    // Index 0 puts the painted part behind whatever the clip already holds.
    if (member && member.get() != container.get()) member->addChildAt(container, 0);
  }
  // The field is emptied before the call, so the handler runs once and may install a new one.
  if (auto done = std::exchange(_elementyUstawioneHandler, nullptr)) done();
}

void ScreenCore::inited() {
  ScreenEvent event(ScreenEvent::INIT_COMPLETED, nullptr);
  dispatchEvent(event);
}

void ScreenCore::screenStarted() {
  // The start action comes first; if it disposes the screen, the record is gone and saveNoteIfNew
  // returns at its first check.
  if (auto onStart = std::exchange(_onStart, nullptr)) onStart();
  saveNoteIfNew();
}

// Without a states object the note counts as new and is sent. The order's maximum is added only
// along with an order.
void ScreenCore::saveNoteIfNew() {
  if (!_screenVO || _screenVO->note.empty() || _model == nullptr) return;
  auto* states = _model->states();
  if (states != nullptr && states->wasNoteSaved(_screenVO->note, _screenVO->noteOrder)) return;
  Record params{{"noteName", _screenVO->note}};
  if (!_screenVO->noteOrder.empty()) {
    params["noteOrder"] = _screenVO->noteOrder;
    if (_screenVO->noteOrderMax != 0) {
      params["noteOrderMax"] = static_cast<double>(_screenVO->noteOrderMax);
    }
  }
  GameEvent event(GameEvent::NOTE_SAVE, params);
  GameDispatcher::dispatch(event);
  if (!_screenVO->noteComment.empty() && _model->dialogController() != nullptr) {
    _model->dialogController()->showComment(_screenVO->noteComment);
  }
}

void ScreenCore::dispose() {
  _screenParent.reset();
  _screenVO.reset();
  _onStart = nullptr;
  if (!_plany) return;
  // Parts go back before the references are dropped, so the plans clip holds its named parts again
  // when the screen lets go of it.
  for (const auto& part : _plansParts) {
    if (part->parent() != _plany.get()) _plany->addChild(part);
  }
  _plansParts.clear();
  _plany.reset();
}

}  // namespace umbrakor::game
