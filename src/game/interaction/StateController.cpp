/*
 * Keeps the game's progress as one XML tree and answers each question by searching that tree, so
 * there is no second copy of the data to keep in step. Methods that alter the tree set changed_,
 * and save writes the whole tree only while that flag is set. init has to run first: it creates
 * the root element, and without one pugixml reads give empty results and additions are dropped.
 * The small helpers rely on the same null-handle behaviour, which lets lookups be chained without
 * checking each step. The selected stock id lives in a plain member and is not saved.
 */
#include "game/interaction/StateController.h"

#include <algorithm>
#include <cmath>

#include "game/interaction/SaveFormat.h"
#include "game/interfaces/IGameCenterController.h"
#include "game/interfaces/IModel.h"
#include "game/model/LanguageModel.h"
#include "game/params/AchievementMap.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/vobjects/DoorVO.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/display/Diagnostics.h"

namespace umbrakor::game {

namespace {

// One list serves every store, and a listener stays in it until clearResetListeners. Whatever a
// listener captures must therefore live that long.
std::vector<std::function<void()>>& resetListeners() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

// A null node, a missing attribute and an empty value all give "". Callers that need to tell them
// apart must test the node or attribute themselves.
std::string attr(const pugi::xml_node& node, const char* name) {
  return node.attribute(name).as_string();
}

// The node is passed by value, but a pugixml node is only a handle, so the change lands in the
// document. On a null node nothing happens.
void setAttr(pugi::xml_node node, const char* name, const std::string& value) {
  auto a = node.attribute(name);
  if (!a) a = node.append_attribute(name);
  a.set_value(value.c_str());
}

// Returns the first match, or a null handle when nothing fits or the parent itself is null. Keys
// are compared as text, so a stored id of "07" is not found when looking for 7.
pugi::xml_node childWhere(const pugi::xml_node& parent, const char* name, const char* key,
                          const std::string& value) {
  for (const auto child : parent.children(name)) {
    if (value == child.attribute(key).as_string()) return child;
  }
  return {};
}

int countOf(const pugi::xml_node& element) { return NumberText::intOf(attr(element, "state")); }

void debugReport(const std::string& message) { runtime::reportWarning("save store: " + message); }

}  // namespace

StateController::StateController(runtime::FileOps& ops) : ops_(&ops) {}

void StateController::addResetListener(std::function<void()> listener) {
  resetListeners().push_back(std::move(listener));
}

void StateController::clearResetListeners() { resetListeners().clear(); }

// ---- file and lifecycle ----------------------------------------------------------------------

void StateController::init(IModel* model) {
  model_ = model != nullptr ? model : GameParams::model;
  // A second call only swaps the model; the document in memory is not read again.
  if (loaded_) return;
  const auto* achievements = model_ != nullptr ? model_->gameCenterController() : nullptr;
  const std::string path = achievements != nullptr ? achievements->storagePath() : "";
  if (path.empty()) {
    // Without a storage folder the game plays on with a state that is never written.
    debugReport("no storage folder: progress is kept in memory only");
    useTemplate();
    loaded_ = true;
    // write returns false without a folder, so this flag stays set for the whole run.
    changed_ = true;
  } else {
    folder_ = std::make_unique<runtime::StorageFolder>(path, *ops_);
    load();
  }
  // conditionMet marks conditions with these names as moral, and getMoralCount counts by that
  // mark.
  moralList_ = {"pustelnik", "krolowa", "wybor_pajak", "wybor_rycerz", "jajko",
                "wiezien",   "korona",  "birdman",     "obrazy",       "blazen"};
}

// Leaves a usable document whatever happens. A save that decodes is kept; a missing, unreadable or
// undecodable one gives way to an empty template, which is saved at once.
void StateController::load() {
  changed_ = false;
  const auto read = folder_->read(FILE_NAME);
  if (read.result.ok()) {
    auto decoded = SaveFormat::decode(read.bytes);
    if (decoded.document) {
      // This is a deep copy, so the decoded document may be destroyed on return.
      doc_.reset(*decoded.document);
      loaded_ = true;
      // Corrected settings do not set changed_; they reach the file with the next write that
      // something else causes.
      sanitizeSettings();
      return;
    }
    debugReport("'" + std::string(FILE_NAME) + "' is unreadable (" + decoded.error + ")");
    // Set before the move is tried: success clears it, while a failure leaves it set so that write
    // tries the move again before it touches the file.
    unreadableInPlace_ = true;
    moveUnreadableAside();
  } else if (read.result.status != runtime::StorageStatus::Missing) {
    // A file that exists but cannot be read may still hold the player's progress.
    debugReport(read.result.message);
    unreadableInPlace_ = folder_->exists(FILE_NAME);
    if (unreadableInPlace_) moveUnreadableAside();
  }
  useTemplate();
  loaded_ = true;
  changed_ = true;
  save();
}

bool StateController::moveUnreadableAside() {
  const auto moved = folder_->moveAside(FILE_NAME, ".bad");
  // A file that is already gone counts as success, because nothing is left to protect from being
  // overwritten.
  if (moved.result.ok() || moved.result.status == runtime::StorageStatus::Missing) {
    if (moved.result.ok()) debugReport("kept the unreadable save as '" + moved.newName + "'");
    unreadableInPlace_ = false;
    return true;
  }
  debugReport("cannot move the unreadable save aside: " + moved.result.message);
  return false;
}

void StateController::useTemplate() {
  // Frees the whole old tree, so node handles obtained earlier must not be used afterwards.
  doc_.reset();
  doc_.append_child("states").append_attribute("copyright") = COPYRIGHT;
}

// A save is outside input: a language outside the twelve would become part of a path, and a
// volume must be a number from 0 to 1.
void StateController::sanitizeSettings() {
  auto config = root().child("config");
  if (!config) return;
  if (auto locale = config.attribute("locale")) {
    const std::string code = locale.value();
    // An empty locale is left alone, so only a code that was actually stored gets mapped.
    if (!code.empty()) locale.set_value(LanguageModel::getLocaleFor(code).c_str());
  }
  for (const char* name : {"music", "sound"}) {
    auto volume = config.attribute(name);
    if (!volume) continue;
    const auto number = NumberText::parse(volume.value());
    // NaN has to be caught here, because both range comparisons below are false for it and it
    // would stay in the save. Text that is empty or not a number becomes full volume, while a real
    // number is only clamped: "1.5" ends up as 1 and "-0.2" as 0.
    if (!number || std::isnan(*number) || std::string(volume.value()).empty()) {
      volume.set_value("1.0");
    } else if (*number < 0 || *number > 1) {
      volume.set_value(NumberText::toPrecision(std::clamp(*number, 0.0, 1.0), 2).c_str());
    }
  }
}

void StateController::save(bool updateScreenID) {
  // This sets changed_ whenever the model has a current screen with usable ids, so a plain save()
  // then writes even if nothing else was altered. save(false) writes only changes that are already
  // pending.
  if (updateScreenID) refreshStartRecord();
  if (!changed_) return;
  if (write()) changed_ = false;
}

bool StateController::write() {
  if (!folder_) return false;
  // Must come before the write: as long as the unreadable file cannot be moved away, saving fails
  // rather than replacing it.
  if (unreadableInPlace_ && !moveUnreadableAside()) return false;
  std::vector<std::uint8_t> bytes;
  // Building the bytes can throw, for instance when memory runs out. That becomes a report and a
  // failed save, so callers of save need no handler for it.
  try {
    bytes = SaveFormat::encode(root());
  } catch (const std::exception& e) {
    debugReport(std::string("cannot build the save: ") + e.what());
    return false;
  }
  const auto result = folder_->write(FILE_NAME, bytes);
  if (!result.ok()) {
    debugReport("cannot write the save: " + result.message);
    return false;
  }
  return true;
}

// Records where the game should resume. Zoom 12 on screen 5 gives screenID "5" and zoomID "12";
// screen 5 itself gives "5" and "". A screen or master id of 0 leaves the previous record
// untouched.
void StateController::refreshStartRecord() {
  if (model_ == nullptr) return;
  const auto screen = model_->currentScreenVO();
  if (!screen || screen->id() == 0 || screen->masterScreenID() == 0) return;
  auto start = record("start");
  const bool zoom = screen->masterScreenID() >= 0 && screen->type() == "zoom";
  setAttr(start, "screenID", std::to_string(zoom ? screen->masterScreenID() : screen->id()));
  setAttr(start, "zoomID", zoom ? std::to_string(screen->id()) : "");
  setAttr(start, "doorID", model_->doorOutID());
  setAttr(start, "wasIntro", model_->wasIntroShown() ? "true" : "false");
  changed_ = true;
}

void StateController::reset(bool autoSave) {
  const auto oldConfig = root().child("config");
  // The settings are copied to a second document first, because useTemplate destroys the tree they
  // sit in. Apart from the "help" attribute they survive the reset.
  pugi::xml_document kept;
  if (oldConfig) kept.append_copy(oldConfig).remove_attribute("help");
  useTemplate();
  if (const auto config = kept.child("config")) root().append_copy(config);
  // Listeners run once the new tree is in place and before the save, so anything they store is
  // written too. They must not add or clear listeners, which would change the vector during this
  // loop.
  for (const auto& listener : resetListeners()) listener();
  changed_ = true;
  if (autoSave) save();
}

void StateController::saveError(const std::string& error) {
  // The earlier error is removed first, so the record holds the latest one.
  root().remove_child("error");
  root().append_child("error").append_child(pugi::node_cdata).set_value(error.c_str());
  changed_ = true;
  save();
}

// Finds or creates a section directly under the root. It does not set changed_, which is left to
// the caller; const readers use root().child instead, so that reading adds nothing.
pugi::xml_node StateController::record(const char* name) {
  auto node = root().child(name);
  if (!node) node = root().append_child(name);
  return node;
}

// ---- settings and start record ---------------------------------------------------------------

void StateController::setConfigParam(const std::string& name, const std::string& value) {
  setAttr(record("config"), name.c_str(), value);
  changed_ = true;
}

// Gives nullopt only when there is no config section at all. A parameter missing from an existing
// section comes back as "".
std::optional<std::string> StateController::getConfigParam(const std::string& name) const {
  const auto config = root().child("config");
  if (!config) return std::nullopt;
  return attr(config, name.c_str());
}

// Door and intro values stay as they were. A later save() replaces these ids with those of the
// model's current screen if it has one; save(false) keeps them.
void StateController::setScreenID(int id, int zoomID) {
  auto start = record("start");
  setAttr(start, "screenID", std::to_string(id));
  setAttr(start, "zoomID", zoomID == -1 ? "" : std::to_string(zoomID));
  changed_ = true;
}

StartScreenParams StateController::getStartScreenParams() const {
  StartScreenParams params;
  const auto start = root().child("start");
  if (!start) return params;
  params.screenID = NumberText::intOf(attr(start, "screenID"));
  const std::string zoom = attr(start, "zoomID");
  // An empty zoomID stands for no zoom and is read as -1, the reverse of what setScreenID writes.
  params.zoomID = zoom.empty() ? -1 : NumberText::intOf(zoom);
  params.doorID = attr(start, "doorID");
  params.wasIntro = attr(start, "wasIntro") == "true";
  return params;
}

// ---- conditions ------------------------------------------------------------------------------

pugi::xml_node StateController::getConditionXML(const std::string& conditionName) {
  // Creates the section even for a mere lookup. conditionMet depends on this, since it appends to
  // "conditions" without checking that it exists.
  if (!root().child("conditions")) {
    root().append_child("conditions");
    changed_ = true;
  }
  return childWhere(root().child("conditions"), "condition", "name", conditionName);
}

std::optional<std::string> StateController::getConditionValue(const std::string& conditionName) {
  const auto condition = getConditionXML(conditionName);
  if (!condition) return std::nullopt;
  return attr(condition, "value");
}

bool StateController::isConditionMet(const std::string& conditionName,
                                     const Value& conditionValue) {
  const auto condition = getConditionXML(conditionName);
  // Asking with an absent value means asking whether the condition was never recorded: that is
  // true here and false once any value is stored. For other values the texts are compared, using
  // the same valueText conversion that conditionMet stores with.
  if (!condition) return isAbsent(conditionValue);
  if (isAbsent(conditionValue)) return false;
  return attr(condition, "value") == valueText(conditionValue);
}

void StateController::conditionMet(const std::string& conditionName, const Value& conditionValue) {
  auto condition = getConditionXML(conditionName);
  if (!condition) {
    condition = root().child("conditions").append_child("condition");
    condition.append_attribute("name") = conditionName.c_str();
  }
  setAttr(condition, "value", valueText(conditionValue));
  // The mark is set on the element itself, so it is saved, and later counts do not consult the
  // list.
  if (std::find(moralList_.begin(), moralList_.end(), conditionName) != moralList_.end()) {
    setAttr(condition, "moral", "true");
  }
  changed_ = true;
}

// With moral conditions valued "0", "1" and "0", asking for "0" gives 2, asking for "2" gives 0,
// and an empty value gives all 3.
int StateController::getMoralCount(const std::string& value) const {
  int all = 0;
  int matching = 0;
  for (const auto condition : root().child("conditions").children("condition")) {
    if (attr(condition, "moral") != "true") continue;
    ++all;
    if (attr(condition, "value") == value) ++matching;
  }
  return all > 0 && !value.empty() ? matching : all;
}

// ---- inventory -------------------------------------------------------------------------------

pugi::xml_node StateController::stockElement(int id) const {
  return childWhere(root().child("stock"), "element", "id", std::to_string(id));
}

bool StateController::isStockSelected(int stockID) const {
  // An id of -1 asks whether anything is selected.
  return stockID == -1 ? selectedStock_ >= 0 : selectedStock_ == stockID;
}

void StateController::stockFound(int id, const std::string& order, int state) {
  auto stock = record("stock");
  auto element = childWhere(stock, "element", "id", std::to_string(id));
  if (!element) {
    element = stock.append_child("element");
    element.append_attribute("id") = std::to_string(id).c_str();
    element.append_attribute("state") = std::to_string(state).c_str();
    if (!order.empty()) element.append_attribute("order") = order.c_str();
  } else {
    // Finding an element again adds to its count and its letters: state "1" with order "A", found
    // once more with "B", becomes "2" and "AB". A used-up element still has its record, so it
    // takes this path too.
    setAttr(element, "state", std::to_string(countOf(element) + state));
    if (!order.empty()) setAttr(element, "order", attr(element, "order") + order);
  }
  changed_ = true;
}

// Takes one piece and returns how many remain, or -1 when the element was never found. "order"
// holds the letters of pieces still held, "used" those already spent. From order "AB", a call
// without a letter leaves "B" and used "A"; a following call with "B" leaves "" and used "AB".
int StateController::stockUsed(int id, const std::string& order) {
  changed_ = true;
  auto element = stockElement(id);
  if (!element) return -1;
  const int count = countOf(element) - 1;
  setAttr(element, "state", std::to_string(count));
  // Only the first letter counts, since a call uses up one piece.
  const std::string letter = order.substr(0, order.empty() ? 0 : 1);
  if (element.attribute("order")) {
    std::string held = attr(element, "order");
    std::string used = attr(element, "used");
    if (letter.empty()) {
      used += held.substr(0, held.empty() ? 0 : 1);
      if (!held.empty()) held.erase(0, 1);
    } else {
      used += letter;
      const auto at = held.find(letter);
      if (at != std::string::npos) {
        held.erase(at, 1);
      } else if (!held.empty()) {
        // If the requested letter is not held, the first held one goes instead, so the letters
        // still shrink by one along with the count. With "AB" held, using "C" leaves "B" and adds
        // "C" to used.
        held.erase(0, 1);
      }
    }
    setAttr(element, "order", held);
    if (!used.empty()) setAttr(element, "used", used);
  } else if (!letter.empty()) {
    setAttr(element, "used", attr(element, "used") + letter);
  }
  return count;
}

bool StateController::isStockFound(int id, const std::string& order) const {
  const auto element = stockElement(id);
  // A count of 0 still passes: a used-up element has been found. Letters are searched in held and
  // used together for the same reason.
  if (!element || countOf(element) < 0) return false;
  if (order.empty()) return true;
  return (attr(element, "order") + attr(element, "used")).find(order) != std::string::npos;
}

bool StateController::wasStockUsed(int id) const {
  const auto element = stockElement(id);
  return element && countOf(element) == 0;
}

bool StateController::removeElementFromStock(int id) {
  const auto element = stockElement(id);
  // A used-up element with count 0 can be removed as well. Afterwards getStockState gives -1 for
  // it instead of 0.
  if (!element || countOf(element) < 0) return false;
  root().child("stock").remove_child(element);
  changed_ = true;
  return true;
}

std::vector<StockElementVO> StateController::stockElementsFound() const {
  std::vector<StockElementVO> found;
  for (const auto element : root().child("stock").children("element")) {
    // Used-up elements keep their record with state "0" and are left out of this list.
    if (countOf(element) > 0)
      found.emplace_back(NumberText::intOf(attr(element, "id")), countOf(element));
  }
  return found;
}

int StateController::stockElementsFoundCount() const {
  int count = 0;
  for (const auto element : root().child("stock").children("element")) {
    if (attr(element, "state") != "0") ++count;
  }
  return count;
}

std::optional<StockElementVO> StateController::getStockSelected() const {
  if (selectedStock_ < 0) return std::nullopt;
  const auto element = stockElement(selectedStock_);
  // The selected id need not be in the stock. In that case the result carries a count of -1 and an
  // empty order.
  return StockElementVO(selectedStock_, element ? countOf(element) : -1, attr(element, "order"));
}

int StateController::getStockState(int id) const {
  const auto element = stockElement(id);
  return element ? countOf(element) : -1;
}

std::string StateController::getStockUsedOrder(int id) const {
  return attr(stockElement(id), "used");
}

// nullopt is returned only for the id -1; an unknown id gives "", as does an element without
// letters.
std::optional<std::string> StateController::getStockOrder(int id) const {
  if (id == -1) return std::nullopt;
  return attr(stockElement(id), "order");
}

void StateController::setStockState(int id, const std::string& newState) {
  auto stock = record("stock");
  auto element = childWhere(stock, "element", "id", std::to_string(id));
  if (!element) {
    element = stock.append_child("element");
    element.append_attribute("id") = std::to_string(id).c_str();
  }
  // Replaces the count instead of adding to it as stockFound does, and leaves the letters alone.
  setAttr(element, "state", newState);
  changed_ = true;
}

// ---- screen and clip states ------------------------------------------------------------------

std::shared_ptr<IScreenVO> StateController::resolve(const ScreenRef& screen) const {
  // A screen object passed in is used as it is and works without a model; an index or the current
  // screen needs one. The result can be null, so callers must check it.
  if (const auto* vo = std::get_if<std::shared_ptr<IScreenVO>>(&screen)) return *vo;
  if (model_ == nullptr) return nullptr;
  if (const auto* index = std::get_if<int>(&screen)) return model_->getScreenVO(*index);
  return model_->currentScreenVO();
}

pugi::xml_node StateController::screenRecord(const IScreenVO& screen) const {
  const std::string id = std::to_string(screen.id());
  for (const auto node : root().children("screen")) {
    // Both id and type must match, so a zoom and a screen with the same id keep separate states.
    // Clip states are filed differently: for zoom 12 of screen 5, screen states sit in the record
    // with id 12, while clips sit in a "zoom" element with id 12 inside the record of screen 5.
    if (attr(node, "id") == id && attr(node, "type") == screen.type()) return node;
  }
  return {};
}

void StateController::pushScreenState(const std::string& stateName, const Value& stateValue,
                                      const ScreenRef& screenVO) {
  const auto screen = resolve(screenVO);
  if (!screen) return;
  auto node = screenRecord(*screen);
  if (!node) {
    node = root().append_child("screen");
    node.append_attribute("id") = std::to_string(screen->id()).c_str();
    node.append_attribute("name") = screen->name().c_str();
    node.append_attribute("type") = screen->type().c_str();
  }
  auto state = childWhere(node, "state", "name", stateName);
  if (!state) {
    state = node.append_child("state");
    state.append_attribute("name") = stateName.c_str();
  }
  setAttr(state, "value", valueText(stateValue));
  changed_ = true;
}

std::string StateController::getScreenState(const std::string& stateName,
                                            const ScreenRef& screenVO) {
  const auto screen = resolve(screenVO);
  if (!screen) return "";
  return attr(childWhere(screenRecord(*screen), "state", "name", stateName), "value");
}

namespace {

// Decided by the master id alone, whereas the start record also asks for the type "zoom".
bool isZoom(const IScreenVO& screen) { return screen.masterScreenID() >= 0; }

// Clip states are keyed by the id of the screen, or of a zoom's screen.
std::string clipKey(const IScreenVO& screen) {
  return std::to_string(isZoom(screen) ? screen.masterScreenID() : screen.id());
}

}  // namespace

void StateController::pushClipState(const ClipStateVO* clipState, const IScreenVO& screenVO) {
  if (clipState == nullptr) return;
  changed_ = true;
  const std::string key = clipKey(screenVO);
  auto node = childWhere(root(), "screen", "id", key);
  if (!node) {
    node = root().append_child("screen");
    node.append_attribute("id") = key.c_str();
    node.append_attribute("name") = screenVO.name().c_str();
    node.append_attribute("type") = "screen";
  }
  auto holder = node;
  if (isZoom(screenVO)) {
    holder = childWhere(node, "zoom", "id", std::to_string(screenVO.id()));
    if (!holder) {
      holder = node.append_child("zoom");
      holder.append_attribute("id") = std::to_string(screenVO.id()).c_str();
    }
  }
  // The old element must be looked up before toXML runs, so that this search cannot return the new
  // one, which would then be removed below.
  const auto old = childWhere(holder, "clip", "name", clipState->name);
  const auto fresh = clipState->toXML(holder);
  if (old) {
    // The new element takes the old one's place, so saving a clip again does not change the order
    // of the clips.
    holder.insert_move_before(fresh, old);
    holder.remove_child(old);
  }
}

ClipStateVO StateController::getClipState(const std::string& clipName, const IScreenVO& screenVO,
                                          bool autoGenerate) {
  const std::string key = clipKey(screenVO);
  for (const auto node : root().children("screen")) {
    // Several records can share an id when their types differ, so the search goes on past a record
    // that lacks the clip.
    if (attr(node, "id") != key) continue;
    const auto holder =
        isZoom(screenVO) ? childWhere(node, "zoom", "id", std::to_string(screenVO.id())) : node;
    if (const auto clip = childWhere(holder, "clip", "name", clipName)) {
      ClipStateVO vo;
      vo.fromXML(clip);
      return vo;
    }
  }
  ClipStateVO fresh(clipName);
  // By default a read of an unknown clip also stores its fresh state and marks the store changed.
  // Pass false for autoGenerate to look without altering anything.
  if (autoGenerate) pushClipState(&fresh, screenVO);
  return fresh;
}

// ---- achievements ----------------------------------------------------------------------------

void StateController::setAchievement(const std::string& name) {
  changed_ = true;
  auto achievements = record("achievements");
  // A name is stored once; a repeated call only logs.
  if (childWhere(achievements, "ach", "name", name)) {
    Logger::log("już achievement o nazwie '" + name + "' jest zapisany w xmlu");
    return;
  }
  achievements.append_child("ach").append_attribute("name") = name.c_str();
}

bool StateController::wasAchievementSaved(const std::string& name) const {
  return static_cast<bool>(childWhere(root().child("achievements"), "ach", "name", name));
}

void StateController::clearAchievement(const std::string& name) {
  auto achievements = root().child("achievements");
  // Without an achievements section the lookup gives a null handle, and nothing is removed.
  if (const auto ach = childWhere(achievements, "ach", "name", name))
    achievements.remove_child(ach);
  changed_ = true;
}

// ---- notes -----------------------------------------------------------------------------------

void StateController::saveNote(const Record& params) {
  const std::string name = recordText(params, "noteName");
  if (name.empty()) return;
  changed_ = true;
  auto notes = record("notes");
  const std::string letters = recordText(params, "noteOrder");
  auto note = childWhere(notes, "note", "name", name);
  if (!note) {
    note = notes.append_child("note");
    note.append_attribute("name") = name.c_str();
    if (!letters.empty()) note.append_attribute("order") = letters.c_str();
  } else {
    const std::string stored = attr(note, "order");
    // Letters equal to the whole stored order are not added again. Otherwise they are appended
    // until the length reaches noteOrderMax: with a maximum of 3, "A" plus "B" gives "AB", and
    // adding "C" turns it into "all".
    if (!letters.empty() && letters != stored) {
      std::string joined = stored + letters;
      // The lower bound of 0 keeps the cast valid. With 0.0 as the first argument, std::max also
      // returns 0 for NaN, because the comparison is false.
      const auto most =
          static_cast<std::size_t>(std::max(0.0, recordNumber(params, "noteOrderMax")));
      if (joined.size() >= most) joined = "all";
      setAttr(note, "order", joined);
    }
    Logger::log("NOTKA '" + name + "' została już zapisana!");
  }
  // Checked on each call that names a note, so it also runs when a stored note is saved again
  // while the count is at the maximum.
  if (notesCount() == MAX_NOTES) {
    Logger::log("ZAPISANO WSZYSTKIE NOTKI !!");
    if (auto* achievements = model_ != nullptr ? model_->gameCenterController() : nullptr) {
      achievements->saveAchievement(AchievementMap::ACH_28_SCRIBE);
    }
  }
}

bool StateController::wasNoteSaved(const std::string& noteName,
                                   const std::string& noteOrder) const {
  const auto note = childWhere(root().child("notes"), "note", "name", noteName);
  if (!note) return false;
  if (noteOrder.empty()) return true;
  const std::string order = attr(note, "order");
  // "all" replaced the single letters, so it answers yes for any letter asked.
  return order == "all" || order.find(noteOrder) != std::string::npos;
}

int StateController::notesCount() const {
  // Without a notes section the range is empty and the count is 0.
  const auto notes = root().child("notes").children("note");
  return static_cast<int>(std::distance(notes.begin(), notes.end()));
}

NoteData StateController::getNoteDataByIndex(int index) {
  NoteData data;
  int i = 0;
  for (const auto note : root().child("notes").children("note")) {
    // The index follows document order, which is the order in which notes were first saved. A
    // negative or too large index matches nothing and yields empty data.
    if (i++ != index) continue;
    data.name = attr(note, "name");
    data.order = attr(note, "order");
    // The address is not part of the save; it is looked up in the model on each call and stays
    // empty without one.
    if (model_ != nullptr) data.url = attr(model_->getNoteXML(data.name), "url");
    break;
  }
  return data;
}

std::string StateController::getNoteURLByIndex(int index) { return getNoteDataByIndex(index).url; }

}  // namespace umbrakor::game
