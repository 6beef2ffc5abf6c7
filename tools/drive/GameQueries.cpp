/*
 * Answers a script's questions from the game's own state and picks bag items by pointer. The
 * queries read the GameModel singleton, GameStates, the save store, the display tree or the host's
 * links when they are asked, and keep nothing between calls. select() alone acts: it finds a press
 * point, queues pointer input at the host and lets the driver play frames, so the game handles a
 * tap as from a player. addGameQueries() registers it all with the driver.
 */
#include "GameQueries.h"

#include <functional>
#include <map>
#include <string>

#include "Driver.h"
#include "Targets.h"
#include "game/interaction/IStateController.h"
#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IScreenController.h"
#include "game/interfaces/IScreenVO.h"
#include "game/interfaces/ISoundController.h"
#include "game/model/Containers.h"
#include "game/model/GameModel.h"
#include "game/params/GameStates.h"
#include "game/utils/Blackout.h"
#include "game/utils/NumberText.h"
#include "game/view/PausePopup.h"
#include "game/view/components/Intro.h"
#include "game/view/components/NavigationContainer.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/StockBag.h"
#include "runtime/display/Stage.h"

namespace umbrakor::drive {

namespace {

using game::GameModel;
using game::GameStates;

// A state that is not in the table comes out as its decimal number, so a script can still compare
// it.
std::string stateName(int state) {
  static const std::map<int, std::string> names{{GameStates::PREINIT, "PREINIT"},
                                                {GameStates::INTRO, "INTRO"},
                                                {GameStates::MENU, "MENU"},
                                                {GameStates::SCREEN, "SCREEN"},
                                                {GameStates::CUTSCENE, "CUTSCENE"},
                                                {GameStates::OPTIONS, "OPTIONS"},
                                                {GameStates::CREDITS, "CREDITS"},
                                                {GameStates::INDEX, "INDEX"},
                                                {GameStates::ZOOM_SCREEN, "ZOOM_SCREEN"},
                                                {GameStates::NOTEPAD, "NOTEPAD"}};
  const auto found = names.find(state);
  return found == names.end() ? std::to_string(state) : found->second;
}

/// The first object of a class on the display, searched from the root.
template <class T>
std::shared_ptr<T> findOnDisplay(runtime::DisplayObjectContainer& root) {
  // Each child is tested before its own children, starting at index 0, the bottom of the drawing
  // order; findByPath() goes the other way, from the top. The root itself is not tested. Null
  // means no object of the class is attached.
  for (int i = 0; i < root.numChildren(); ++i) {
    auto child = root.getChildAt(i);
    if (auto hit = std::dynamic_pointer_cast<T>(child)) return hit;
    if (auto* inner = dynamic_cast<runtime::DisplayObjectContainer*>(child.get())) {
      if (auto deeper = findOnDisplay<T>(*inner)) return deeper;
    }
  }
  return nullptr;
}

// Throws a Failure while there is no save store, so the queries built on it stop the script
// instead of returning a value that looks real.
game::IStateController& states() {
  auto* s = GameModel::getInstance().states();
  if (s == nullptr) throw Failure{"the save store", "none yet"};
  return *s;
}

// A zoom screen is written with its master screen first: master 12 and id 3 give "12.3", while an
// ordinary screen 3 gives "3". Empty while there is no current screen.
std::string screenText() {
  const auto vo = GameModel::getInstance().currentScreenVO();
  if (!vo) return "";
  if (vo->type() == "zoom")
    return std::to_string(vo->masterScreenID()) + "." + std::to_string(vo->id());
  return std::to_string(vo->id());
}

// Null both when the layers do not exist yet and when the navigation layer is of another class, so
// callers must check.
std::shared_ptr<game::NavigationContainer> navigation() {
  auto* layers = GameModel::getInstance().containers();
  return layers ? std::dynamic_pointer_cast<game::NavigationContainer>(layers->navigation)
                : nullptr;
}

// The model's flag decides first; the display is searched only when it says a popup is up. A popup
// that is not an ESCPopup also gives an empty string.
std::string popupKind(runtime::Stage& stage) {
  if (!GameModel::getInstance().isPopupOnStage()) return "";
  const auto popup = findOnDisplay<game::ESCPopup>(stage);
  return popup ? popup->type() : "";
}

// True only when every check passes. A missing dialog controller counts as no dialog, but a
// missing screen controller counts as busy, since nothing could then take a tap on a screen.
bool idle(runtime::Stage& stage) {
  auto& model = GameModel::getInstance();
  const int state = GameStates::state();
  if (state != GameStates::MENU && state != GameStates::SCREEN &&
      state != GameStates::ZOOM_SCREEN) {
    return false;
  }
  if (model.isPopupOnStage() || game::Blackout::blackClip()) return false;
  if (auto* dialogs = model.dialogController(); dialogs && dialogs->isDialogInProgress())
    return false;
  if (auto* screens = model.screenController(); !screens || screens->screenBlocked()) return false;
  if (auto intro = findOnDisplay<game::Intro>(stage); intro && intro->parent()) return false;
  return true;
}

std::string sounds() {
  auto* controller = GameModel::getInstance().soundController();
  if (!controller) return "";
  // The controller lists its playing tracks after this word, each as "group:name, ".
  const std::string text = controller->toString();
  const std::string marker = "odgrywane: ";
  const auto at = text.find(marker);
  if (at == std::string::npos) return "";
  // A list of "music:a, fx:b, " becomes "music:a,fx:b". After the last separator start equals the
  // list's size, which ends the loop, so the trailing ", " adds no empty entry.
  std::string list = text.substr(at + marker.size());
  std::string out;
  std::size_t start = 0;
  while (start < list.size()) {
    const auto end = list.find(", ", start);
    const std::string item = list.substr(start, end == std::string::npos ? end : end - start);
    if (!item.empty()) out += (out.empty() ? "" : ",") + item;
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return out;
}

// Also reads the screen number of the screenstate query. Text that does not parse raises a Failure
// quoting it.
int itemId(const std::string& text) {
  const auto id = game::NumberText::parse(text);
  if (!id) throw Failure{"an item id", "\"" + text + "\""};
  return static_cast<int>(*id);
}

// Needs the bag visible and reachable by a press; otherwise it throws before any input is sent.
void select(Driver& driver, const std::string& item) {
  const int id = itemId(item);
  auto nav = navigation();
  auto* bag = nav ? dynamic_cast<game::StockBag*>(nav->zasobnik().get()) : nullptr;
  if (!bag || !shown(*bag)) throw Failure{"the bag on the display", "none"};
  const auto at = pressPoint(driver.stage(), *bag);
  if (!at) throw Failure{"a point where a press reaches the bag", "none"};
  // pressPoint() answers in root coordinates, but the host's queue takes device coordinates, so
  // the stage's origin is added to each point.
  const runtime::Point origin = driver.stage().origin();
  auto send = [&driver, origin](runtime::PointerInput::Kind kind, runtime::Point p) {
    driver.host().queueInput(runtime::PointerInput{kind, p.x + origin.x, p.y + origin.y, true});
    // One frame per event, so the game handles the press before the release is queued.
    driver.oneFrame();
  };
  // A tap opens the column; a tap on a picture takes that item.
  send(runtime::PointerInput::Kind::Down, *at);
  send(runtime::PointerInput::Kind::Up, *at);
  // Gives the column game time to open before its pictures are read and their press points are
  // looked up.
  driver.advance(0.6);
  for (const auto& picture : bag->column()) {
    if (picture->id != id) continue;
    const auto over = pressPoint(driver.stage(), *picture);
    // A picture that no press can reach ends the search, and the Failure below reports it just
    // like an item that is absent.
    if (!over) break;
    send(runtime::PointerInput::Kind::Down, *over);
    send(runtime::PointerInput::Kind::Up, *over);
    driver.advance(0.3);
    return;
  }
  throw Failure{"item " + item + " in the bag's column", "not there"};
}

}  // namespace

// The stage and driver are captured by reference and the lambdas stay in the driver's tables, so
// both must live as long as queries can run.
void addGameQueries(Driver& driver) {
  runtime::Stage& stage = driver.stage();
  driver.addQuery("screen", [](const std::string&) { return screenText(); });
  driver.addQuery("state", [](const std::string&) { return stateName(GameStates::state()); });
  driver.addQuery(
      "idle", [&stage](const std::string&) { return std::string(idle(stage) ? "true" : "false"); });
  driver.addQuery("popup", [&stage](const std::string&) { return popupKind(stage); });
  driver.addQuery("comment", [&stage](const std::string&) {
    auto panel = findOnDisplay<game::CommentPanel>(stage);
    // A hidden panel reads as empty even if it still holds its last text.
    return panel && shown(*panel) ? panel->text() : std::string();
  });
  driver.addQuery("dialog", [&stage](const std::string&) {
    auto panel = findOnDisplay<game::DialogPanel>(stage);
    return panel && shown(*panel) ? panel->text() : std::string();
  });
  driver.addQuery("selected",
                  [](const std::string&) { return std::to_string(states().stockSelectedID()); });
  driver.addQuery("item", [](const std::string& id) {
    auto& s = states();
    // An item neither found nor used gives -1, which sets it apart from the stock state of one the
    // player has had.
    const int item = itemId(id);
    return std::to_string(s.isStockFound(item) || s.wasStockUsed(item) ? s.getStockState(item)
                                                                       : -1);
  });
  driver.addQuery("cond", [](const std::string& name) {
    // An unset condition and one set to an empty string read the same.
    return states().getConditionValue(name).value_or("");
  });
  driver.addQuery("setting", [](const std::string& name) {
    return states().getConfigParam(name).value_or("");
  });
  driver.addQuery("screenstate", [](const std::string& arg) {
    // Splits at the first colon only: "7:door" asks for "door" on screen 7, and "7:a:b" for "a:b".
    const auto colon = arg.find(':');
    if (colon == std::string::npos) throw Failure{"screenstate:SCREEN:NAME", arg};
    const int screen = itemId(arg.substr(0, colon));
    return states().getScreenState(arg.substr(colon + 1), game::ScreenRef{screen});
  });
  driver.addQuery("sounds", [](const std::string&) { return sounds(); });
  driver.addQuery("link", [&driver](const std::string&) {
    const auto& links = driver.host().links();
    return links.empty() ? std::string() : links.back();
  });
  // The minimum of one word is what makes a[0] valid.
  driver.addCommand("select",
                    {[&driver](const std::vector<std::string>& a) { select(driver, a[0]); }, 1, 1,
                     "select ITEM"});
}

}  // namespace umbrakor::drive
