/*
 * Serves the clips on display in two ways. Clip events from the bus lead to setConfigForClip,
 * which hands over model, entry and language and files the clip in two parallel lists, one of
 * clips and one of names. Condition texts enter at testString, are cut at '&' and ':' and pass
 * through testTerm to the test for their kind, which asks the state store or the clip. The two
 * lists must change together, because an index found in the names is used on the clips.
 */
#include "game/interaction/ClipsController.h"

#include <algorithm>

#include "game/events/GameDispatcher.h"
#include "game/events/GameEvent.h"
#include "game/interaction/ClipBox.h"
#include "game/interaction/ClipEvent.h"
#include "game/interaction/IStateController.h"
#include "game/interaction/UserClip.h"
#include "game/interfaces/IMultilanguage.h"
#include "game/interfaces/IScreenVO.h"
#include "game/model/GameModel.h"
#include "game/model/LanguageModel.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "game/utils/StringUtils.h"
#include "game/view/buttons/DoorButton.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/vobjects/DoorVO.h"

namespace umbrakor::game {

namespace {

/// Splits at every separator; nothing is trimmed, and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void malformed(const std::string& term) {
  Logger::log("Niepoprawny warunek: '" + term + "'", Logger::ERROR);
}

}  // namespace

ClipsController::ClipsController(GameDispatcher& bus, GameModel* model)
    : model_(model),
      symbols_([](const std::string& symbol) { return InterfaceLibrary::make(symbol); }) {
  bus.addEventListener(ClipEvent::CLIP_NEEDS_CONFIG, this, &ClipsController::onClipNeedsConfig);
  bus.addEventListener(ClipEvent::SAVE_STATE, this, &ClipsController::onSaveState);
  bus.addEventListener(GameEvent::LANGUAGE_CHANGED, this, &ClipsController::onLanguageChanged);
}

// ---- bus
// ------------------------------------------------------------------------------------------

void ClipsController::onClipNeedsConfig(ClipEvent& event) {
  // The event carries a bare pointer. The cast to the display object reaches its shared handle, so
  // the registry can share ownership of the clip instead of storing the raw pointer.
  auto* object = dynamic_cast<runtime::DisplayObject*>(event.clip);
  if (object == nullptr) return;
  setConfigForClip(std::dynamic_pointer_cast<IClipBox>(object->shared()), true);
}

void ClipsController::onSaveState(ClipEvent& event) {
  if (event.clip == nullptr || model_ == nullptr || model_->states() == nullptr) return;
  // The record is filed under the screen current at this moment; with no current screen nothing is
  // stored.
  const auto screen = model_->currentScreenVO();
  if (screen) model_->states()->pushClipState(&event.clip->clipState(), *screen);
}

void ClipsController::onLanguageChanged(runtime::Event& /*event*/) {
  if (!clips_) return;
  const std::string locale = LanguageModel::getInstance().locale();
  // Iterates over a copy, so a clip may register or remove clips during the call without breaking
  // the loop. The copy also keeps each clip alive until the loop ends.
  for (const auto& clip : std::vector(*clips_)) {
    if (auto* multilingual = dynamic_cast<IMultilanguage*>(clip.get())) {
      multilingual->setLanguage(locale);
    }
  }
}

// ---- registration
// -----------------------------------------------------------------------------------

void ClipsController::setConfigForClip(const std::shared_ptr<IClipBox>& box, bool needsFullConfig) {
  if (!box) return;
  box->setModel(model_);
  if (needsFullConfig) {
    const std::string name = box->name();
    const auto entry = model_ != nullptr && model_->config() != nullptr
                           ? model_->config()->getXMLForClip(name)
                           : pugi::xml_node{};
    // A name already registered only gets its entry applied again: no door or figure set-up, no
    // language and no second row. The check goes by name, not by object, and does not run when
    // needsFullConfig is false.
    if (indexOf(name) >= 0) {
      box->config(entry);
      return;
    }
    if (startsWith(name, "door_")) setUpDoor(box, name);
    // A figure that does not belong to the arrival door leaves here, before config and
    // registration, so lookups by name do not find it.
    if (startsWith(name, "user_") && !setUpFigure(box, name)) return;
    box->config(entry);
  }
  if (auto* multilingual = dynamic_cast<IMultilanguage*>(box.get())) {
    multilingual->setLanguage(LanguageModel::getInstance().locale());
  }
  addToClipsVector(box);
}

void ClipsController::setUpDoor(const std::shared_ptr<IClipBox>& box, const std::string& name) {
  auto door = std::dynamic_pointer_cast<DoorButton>(box);
  if (!door) {
    // This failure and the one below are only logged; the caller still configures and registers
    // the clip.
    Logger::log("Klip '" + name + "' nie jest drzwiami", Logger::ERROR);
    return;
  }
  const auto screen = model_ != nullptr ? model_->currentScreenVO() : nullptr;
  const auto record = screen ? screen->getDoor(door->doorID()) : nullptr;
  if (!record) {
    Logger::log("Ekran nie ma drzwi '" + door->doorID() + "'", Logger::ERROR);
    return;
  }
  // The lambda reads symbols_ when it is called, so it uses the factory set at that time and needs
  // this controller to be alive.
  door->init([this] { return symbols_ ? symbols_("VorgathDoorSymbol") : nullptr; }, *record);
}

bool ClipsController::setUpFigure(const std::shared_ptr<IClipBox>& box, const std::string& name) {
  // The caller has checked the "user_" prefix, so cutting five characters is valid. The rest lists
  // the doors the figure stands at: "user_ab" becomes "AB" and fits an arrival door with id "A" or
  // "B". The id itself is not upper-cased, so a lower-case one does not match.
  const std::string letters = StringUtils::toUpperAscii(name.substr(5));
  const auto arrival = model_ != nullptr ? model_->doorOUTSelected() : nullptr;
  auto* clip = dynamic_cast<ClipBox*>(box.get());
  if (!arrival || letters.find(arrival->id) == std::string::npos) {
    if (clip != nullptr) clip->target().setVisible(false);
    return false;
  }
  auto figure = std::dynamic_pointer_cast<UserClip>(box);
  if (!figure) {
    Logger::log("Klip '" + name + "' nie jest postacią", Logger::ERROR);
    return true;
  }
  figure->setCharacterClass([this] { return symbols_ ? symbols_("Character") : nullptr; },
                            arrival->characterFrame);
  return true;
}

void ClipsController::addToClipsVector(const std::shared_ptr<IClip>& box) {
  if (!clips_) {
    clips_.emplace();
    names_.emplace();
  }
  clips_->push_back(box);
  // The name is copied at registration. A clip renamed later is still found under its old name,
  // and a null clip is filed under an empty one.
  names_->push_back(box ? box->name() : "");
  clipsCount_ = static_cast<int>(clips_->size());
}

void ClipsController::removeFromClipsVector(const std::shared_ptr<IClip>& box) {
  if (!clips_ || !box) return;
  // Removes the first row with this clip's current name, without comparing the objects. The clip
  // is not disposed.
  const int index = indexOf(box->name());
  if (index < 0) return;
  clips_->erase(clips_->begin() + index);
  names_->erase(names_->begin() + index);
  clipsCount_ = static_cast<int>(clips_->size());
}

int ClipsController::indexOf(const std::string& name) const {
  if (!names_) return -1;
  const auto found = std::find(names_->begin(), names_->end(), name);
  return found == names_->end() ? -1 : static_cast<int>(found - names_->begin());
}

std::shared_ptr<IClip> ClipsController::getClip(const std::string& name) {
  const int index = indexOf(name);
  // An index of 0 or more proves that both lists exist, since they are created and dropped
  // together.
  return index < 0 ? nullptr : (*clips_)[static_cast<std::size_t>(index)];
}

std::shared_ptr<IClipBox> ClipsController::getClipBox(const std::string& name) {
  return std::dynamic_pointer_cast<IClipBox>(getClip(name));
}

void ClipsController::updateOnScreenStarted() {
  if (!clips_) return;
  for (const auto& clip : std::vector(*clips_)) {
    if (auto* box = dynamic_cast<IClipBox*>(clip.get())) box->screenStarted();
  }
}

void ClipsController::updateOnScreenReady() {
  if (!clips_) return;
  for (const auto& clip : std::vector(*clips_)) {
    if (auto* box = dynamic_cast<IClipBox*>(clip.get())) box->screenReady();
  }
}

void ClipsController::dispose() {
  if (clipsCount_ == 0 || !clips_) return;
  // A clip's disposal may reach back into the registry: walk a copy, then drop the lists.
  const auto clips = std::move(*clips_);
  // With the lists gone before the first dispose call, a clip that looks up or removes another
  // finds nothing, and one that registers starts a new list.
  clips_.reset();
  names_.reset();
  clipsCount_ = 0;
  for (const auto& clip : clips) {
    if (clip) clip->dispose();
  }
}

// ---- the condition language
// ----------------------------------------------------------------------

bool ClipsController::testString(const std::string& str, IClipBox* targetClip) {
  // All terms must hold, and the first false one ends the test. A term without an outcome leaves
  // the result as it is, so an empty text or an unknown kind passes. "stock:3&cond:lamp:1" needs
  // item 3 selected and then the condition "lamp" met with "1". The separators cannot be escaped,
  // so no name or value may contain them.
  bool result = true;
  for (const auto& term : split(str, '&')) {
    if (!result) break;
    if (const auto outcome = testTerm(split(term, ':'), targetClip)) result = *outcome;
  }
  return result;
}

std::optional<bool> ClipsController::testTerm(const std::vector<std::string>& parts,
                                              IClipBox* targetClip) {
  const std::string& kind = parts.front();
  if (kind == "stock" || kind == "s") return testStock(parts);
  if (kind == "screen") return testScreen(parts);
  if (kind == "frame") return testFrame(parts, targetClip);
  if (kind == "condition" || kind == "cond") return testCondition(parts);
  return std::nullopt;
}

std::optional<bool> ClipsController::testStock(const std::vector<std::string>& parts) {
  if (parts.size() < 2) {
    malformed(parts.front());
    return false;
  }
  int type = TYPE_SELECTED;
  if (parts.size() > 2) {
    const std::string& how = parts[2];
    if (how == "used" || how == "u") {
      type = TYPE_USED;
    } else if (how == "found" || how == "f") {
      type = TYPE_FOUND;
    } else {
      // An unknown mode makes the term test nothing, so it passes, whereas a missing list fails
      // it.
      return std::nullopt;
    }
  }
  return testStockList(parts[1], type);
}

// Positive ids are alternatives: "3,4" holds when either matches. A negative id is a veto: "-5,-7"
// fails at once when 5 or 7 matches and holds otherwise, since one negative id that does not match
// already makes the result true. Without a state store the answer is false.
bool ClipsController::testStockList(const std::string& list, int type) {
  auto* states = model_ != nullptr ? model_->states() : nullptr;
  if (states == nullptr) return false;
  const int selected = states->stockSelectedID();
  bool result = false;
  for (const auto& entry : split(list, ',')) {
    // Stands for any selected item and is ignored in the used and found modes. "x,-5" therefore
    // means any item but 5: with nothing selected it fails here, with 5 selected it fails at the
    // second entry.
    if (entry == "x") {
      if (type != TYPE_SELECTED) continue;
      if (selected == -1) return false;
      result = true;
      continue;
    }
    // Stands for no item at all: none selected, or none found. It is compared as text before the
    // conversion below, where 0 means "not a number".
    if (entry == "0") {
      if ((type == TYPE_SELECTED && selected == -1) ||
          (type == TYPE_FOUND && states->stockElementsFoundCount() == 0)) {
        result = true;
      }
      continue;
    }
    int number = NumberText::intOf(entry);
    std::string letters;
    // An entry that gives 0 as a whole is cut at the dot, so "12.a" yields the id 12 and the
    // letters "a". The letters matter only in the found mode. If the id is still 0, the entry is
    // skipped.
    if (number == 0) {
      const auto pieces = split(entry, '.');
      number = NumberText::intOf(pieces[0]);
      if (pieces.size() > 1) letters = pieces[1];
    }
    if (number == 0) continue;
    const int id = number < 0 ? -number : number;
    bool matches = false;
    if (type == TYPE_SELECTED) {
      matches = selected == id;
    } else if (type == TYPE_USED) {
      matches = states->wasStockUsed(id);
    } else {
      matches = states->isStockFound(id, letters);
    }
    if (number > 0) {
      if (matches) result = true;
    } else {
      if (matches) return false;
      result = true;
    }
  }
  return result;
}

bool ClipsController::testScreen(const std::vector<std::string>& parts) {
  if (parts.size() < 4) {
    malformed(parts.front());
    return false;
  }
  const int index = NumberText::intOf(parts[1]);
  auto screen = model_ != nullptr ? model_->getScreenVO(index) : nullptr;
  if (!screen || model_->states() == nullptr) {
    Logger::log("Warunek wskazuje nieistniejący ekran " + parts[1], Logger::ERROR);
    return false;
  }
  const std::string state = model_->states()->getScreenState(parts[2], ScreenRef(screen));
  const std::string& value = parts[3];
  // A leading minus negates the comparison: "screen:4:light:-on" holds while the state "light" of
  // screen 4 is not "on". A value that itself starts with a minus is therefore never compared for
  // equality.
  if (!value.empty() && value.front() == '-') return state != value.substr(1);
  return state == value;
}

bool ClipsController::testFrame(const std::vector<std::string>& parts, IClipBox* targetClip) {
  auto* clip = dynamic_cast<ClipBox*>(targetClip);
  if (parts.size() < 2 || clip == nullptr) {
    malformed(parts.front());
    return false;
  }
  const std::string& frame = parts[1];
  const int number = NumberText::intOf(frame);
  const auto& target = clip->target();
  if (number != 0) return target.currentFrame() == number;
  if (target.currentFrameLabel() == frame) return true;
  // A label also holds when the clip's state record names it, even if the target's current label
  // differs. Numbers other than 0 were settled above by the current frame alone.
  return clip->hasClipState() && valueText(clip->clipState().frame) == frame;
}

bool ClipsController::testCondition(const std::vector<std::string>& parts) {
  if (parts.size() < 2) {
    malformed(parts.front());
    return false;
  }
  auto* states = model_ != nullptr ? model_->states() : nullptr;
  if (states == nullptr) return false;
  // Without a value, or with the word "null", the term asks whether the condition was never
  // stored: "cond:lamp" holds until "lamp" is stored. Otherwise the value is passed on as text,
  // even when it looks like a number.
  if (parts.size() == 2 || parts[2] == "null") return states->isConditionMet(parts[1]);
  return states->isConditionMet(parts[1], Value(parts[2]));
}

}  // namespace umbrakor::game
