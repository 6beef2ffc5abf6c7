/*
 * Shows one painting and lets the player clean or cut it with the selected stock item. start()
 * fetches the painting, lays a tap button over it and reads its state digit from ObrazyParams. A
 * tap goes to clean(), cut() or other() by item; the first two write the new digit back and return
 * a result computed over all the paintings, which outcome() turns into conditions, comments and
 * achievements. The digit is 0 for dirty, 1 for cleaned, 2 for cut while dirty and 3 for cleaned
 * and then cut.
 */
#include "game/view/screens/screen_65/ObrazZoom.h"

#include <fmt/format.h>

#include "game/S.h"
#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/events/StockElementEvent.h"
#include "game/events/ZoomScreenEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IGameCenterController.h"
#include "game/interfaces/IScreenController.h"
#include "game/params/AchievementMap.h"
#include "game/params/StockMap.h"
#include "game/view/buttons/CoreTapButton.h"
#include "game/view/screens/screen_65/ObrazyParams.h"
#include "runtime/display/tween/Tween.h"

namespace umbrakor::game {

namespace {
constexpr double FADE = 1.0;
const char* const GROUP = "3";
const char* const COVERS[] = {"pajeczyna", "pajeczyna_2", "obraz_brudny"};
}  // namespace

std::string ObrazZoom::assetName(int image) { return fmt::format("z{:02d}_obraz", image); }

// Layers differ from painting to painting, so callers must expect null; here it also covers a
// painting that was not found.
std::shared_ptr<runtime::DisplayObject> ObrazZoom::part(const std::string& name) const {
  return _obraz ? _obraz->getChildByName(name) : nullptr;
}

void ObrazZoom::start() {
  // No plans clip: the painting is the whole close-up.
  if (_model == nullptr || !_screenVO) return;
  _zoomID = _screenVO->id();
  _screenID = _screenVO->masterScreenID();
  const int letter = _screenID - ObrazyParams::FIRST_SCREEN;
  // The first three screens map to pieces "a", "b" and "c": an offset of 2 gives "c". An offset of
  // 3 gives an empty string, which means the screen has no piece.
  _noteOrder = letter >= 0 && letter < 3 ? std::string(1, static_cast<char>('a' + letter)) : "";
  auto* states = _model->states();
  _zaznaczenieWidoczne =
      states != nullptr && states->getConditionValue("zima_obrazy_znak") == "true";
  auto* screens = _model->screenController();
  _obraz = screens != nullptr ? screens->getExternalContent(assetName(_zoomID)) : nullptr;
  if (!_obraz) return;
  ObrazyParams::imageViewed(_screenID, _zoomID);
  // True only for a painting that has a cut layer, on a screen whose piece is already saved,
  // whichever painting it came from. Other paintings keep their normal comments.
  _noteSaved = part("wydarcie") != nullptr && states != nullptr && !_noteOrder.empty() &&
               states->wasNoteSaved(NOTE, _noteOrder);
  if (auto mark = part("znak")) mark->setVisible(_zaznaczenieWidoczne);
  auto* layer = screenParent();
  layer->addChild(_obraz);
  _button = std::make_shared<CoreTapButton>();
  _button->setNeedsMinimumConfig(false);
  if (auto area = part("area")) {
    // The area moves from the painting into a button that sits on the layer itself, so the
    // painting's offset is added: x 10 inside a painting at x 100 becomes 110.
    area->setPlacement(area->x() + _obraz->x(), area->y() + _obraz->y(), area->scaleX(),
                       area->scaleY(), area->rotation(), area->alpha());
    _button->addChild(area);
    _button->setHitArea(area);
  }
  _button->onTapFunction = [this](CoreTapButton&) { tapped(); };
  layer->addChild(_button);
  _obrazState = ObrazyParams::getObrazState(_screenID, _zoomID);
  showLayers();
  if (part("ogien")) S::play("65_ogien_pochodnia_loop_zoom", GROUP);
}

void ObrazZoom::showLayers() {
  const bool cleaned = _obrazState == 1 || _obrazState == 3;
  for (const char* name : COVERS) {
    if (auto cover = part(name)) cover->setVisible(!cleaned);
  }
  // States 2 and 3 are the cut ones.
  if (auto cutLayer = part("wydarcie")) cutLayer->setVisible(_obrazState >= 2);
}

void ObrazZoom::comment(const std::string& name, bool global, std::function<void()> after) {
  if (auto* dialogs = _model->dialogController()) {
    dialogs->showComment(name, global, std::move(after));
  } else if (after) {
    // Without a dialog controller the follow-up runs at once, so a close-up waiting to be closed
    // by it still closes.
    after();
  }
}

void ObrazZoom::tapped() {
  auto* states = _model != nullptr ? _model->states() : nullptr;
  if (states == nullptr) return;
  const auto selected = states->getStockSelected();
  const int item = selected ? selected->type : -1;
  int result = 0;
  if (item == -1) {
    if (_noteSaved) {
      comment("zimaObrazFragmentMiecza");
    } else {
      // On screen 65, painting 3 gives "obraz_01_03".
      comment(fmt::format("obraz_{:02d}_{:02d}", _screenID - 64, _zoomID), false);
    }
  } else if (item == StockMap::PEDZLE) {
    result = clean();
  } else if (item == StockMap::NOZE) {
    result = cut();
  } else {
    other();
  }
  outcome(result);
}

int ObrazZoom::clean() {
  // A painting cut while dirty can no longer be cleaned. States 1 and 3 are caught by the next
  // test, so cleaning only ever starts from 0.
  if (_obrazState == 2) {
    comment("zimaObrazWyciety");
    return 0;
  }
  if (_obrazState != 0) {
    comment("zimaObrazOczyszczony");
    return 0;
  }
  for (const char* name : COVERS) fade(part(name), 0);
  StockElementEvent used(StockElementEvent::ELEMENT_USED, StockMap::PEDZLE, "", "", true);
  GameDispatcher::dispatch(used);
  _obrazState = 1;
  const int result = ObrazyParams::setObrazState(_screenID, _zoomID, "1");
  S::play("65_renowacja_obrazu", GROUP);
  return result;
}

int ObrazZoom::cut() {
  // The presence of this layer is what makes a painting cuttable.
  const auto cutLayer = part("wydarcie");
  if (!cutLayer) {
    comment("zimaObrazNozeNie");
    return 0;
  }
  if (_noteSaved) {
    comment("zimaObrazFragmentMiecza");
    return 0;
  }
  StockElementEvent used(StockElementEvent::ELEMENT_USED, StockMap::NOZE, "", "", true);
  GameDispatcher::dispatch(used);
  // showLayers() left the layer invisible, so it is made visible at zero alpha first; otherwise
  // the fade would not be seen.
  cutLayer->setVisible(true);
  cutLayer->setAlpha(0);
  fade(cutLayer, 1);
  // Adding 2 keeps the record of cleaning: 0 becomes 2 and 1 becomes 3.
  _obrazState += 2;
  const int result = ObrazyParams::setObrazState(_screenID, _zoomID, std::to_string(_obrazState));
  // A painting of the last screen has no piece of the sword to give.
  if (!_noteOrder.empty()) {
    GameEvent note(GameEvent::NOTE_SAVE, Record{{"noteName", std::string(NOTE)},
                                                {"noteOrder", _noteOrder},
                                                {"noteOrderMax", double{NOTE_PIECES}}});
    GameDispatcher::dispatch(note);
  }
  // Set even when no piece was given, so a second cut in this visit is refused.
  _noteSaved = true;
  S::play("65_niszczenie_obrazu", GROUP);
  return result;
}

void ObrazZoom::other() {
  const bool hasCut = part("wydarcie") != nullptr;
  // Decides whether the wrong item "does not fit" or the painting is finished. A cleaned painting
  // is still open if it has a cut layer, and finished if it has none; state 3 is finished too.
  const bool open = _obrazState == 0 || _obrazState == 2 || (_obrazState == 1 && hasCut);
  comment(open ? "niePasuje" : "zakonczone");
}

void ObrazZoom::fade(const std::shared_ptr<runtime::DisplayObject>& layer, float to) {
  if (!layer) return;
  // An earlier tween on the same layer would go on writing alpha against the new one.
  runtime::Tween::killTweensOf(*layer);
  runtime::Tween::to(layer, FADE, {{runtime::TweenProperty::Alpha, to}},
                     {.ease = runtime::Ease::QuadOut, .owner = lifeToken()});
}

void ObrazZoom::outcome(int result) {
  auto* states = _model->states();
  auto* achievements = _model->gameCenterController();
  // Captures nothing, so the dialog controller may call it after this object has gone.
  const auto closeZoom = [] {
    ZoomScreenEvent hide(ZoomScreenEvent::HIDE_ZOOM_SCREEN);
    GameDispatcher::dispatch(hide);
  };
  switch (result) {
    case ObrazyParams::ALL_CLEANED:
      states->conditionMet(ObrazyParams::STATES, Value(std::string("1")));
      states->setStockState(StockMap::NOZE, "0");
      comment("zimaWszystkieObrazyOczyszczone", true, closeZoom);
      if (achievements != nullptr)
        achievements->saveAchievement(AchievementMap::ACH_19_CONSERVATOR);
      break;
    case ObrazyParams::FIRST_CUT:
      // One cut rules out ALL_CLEANED for good, since resultOf() gives that result only with no
      // cuts at all.
      states->conditionMet(ObrazyParams::STATES, Value(std::string("0")));
      break;
    case ObrazyParams::THIRD_CUT:
      states->setStockState(StockMap::PEDZLE, "0");
      comment("zimaWszystkieObrazyWyciete", true, closeZoom);
      if (achievements != nullptr) achievements->saveAchievement(AchievementMap::ACH_20_CRITIC);
      break;
    case ObrazyParams::FIRST_CLEANED:
      comment("zimaPierwszyObrazOczyszczony");
      break;
    default:
      break;
  }
}

void ObrazZoom::dispose() {
  if (_button) {
    // The tap handler holds a raw pointer to this object, so it is dropped before the button is
    // taken apart.
    _button->onTapFunction = nullptr;
    _button->setHitArea(nullptr);
    _button->removeChildren();
    if (auto* parent = _button->parent()) parent->removeChild(*_button);
    _button->dispose();
    _button.reset();
  }
  if (_obraz) {
    // These are the covers plus the cut layer, the same layers fade() is used on; a layer added to
    // one place belongs in the other.
    for (const char* name : {"pajeczyna", "pajeczyna_2", "obraz_brudny", "wydarcie"}) {
      if (auto layer = part(name)) runtime::Tween::killTweensOf(*layer);
    }
    if (auto* parent = _obraz->parent()) parent->removeChild(*_obraz);
    _obraz.reset();
  }
  ScreenCore::dispose();
}

}  // namespace umbrakor::game
