/*
 * Keeps the state and seen flags of all the paintings, shared by every close-up, as one digit
 * string per screen. Each public operation rereads the stored strings through update(), changes
 * one character, joins the parts with colons and saves. Bad stored data is replaced by zeros, part
 * by part, so the indexing that follows can rely on the lengths in COUNTS.
 */
#include "game/view/screens/screen_65/ObrazyParams.h"

#include <algorithm>

#include "game/interaction/IStateController.h"
#include "game/interfaces/IGameCenterController.h"
#include "game/interfaces/IModel.h"
#include "game/params/AchievementMap.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"

namespace umbrakor::game {

namespace {
IStateController* store() {
  return GameParams::model != nullptr ? GameParams::model->states() : nullptr;
}
}  // namespace

std::array<std::string, ObrazyParams::SCREENS> ObrazyParams::parts(const std::string& stored,
                                                                   const std::string& alphabet) {
  std::array<std::string, SCREENS> result{};
  std::size_t from = 0;
  for (std::size_t i = 0; i < SCREENS; ++i) {
    const std::size_t end = std::min(stored.find(':', from), stored.size());
    // Once the text runs out, from lies past its end and the part is empty. With "12:0" the parts
    // are "12" and "0", then from is 5 against a size of 4, and the remaining screens get zeros.
    const std::string part = from <= stored.size() ? stored.substr(from, end - from) : "";
    // A part of the wrong length or with a foreign character is reset alone; its neighbours keep
    // their values.
    const bool sound =
        part.size() == COUNTS.at(i) && part.find_first_not_of(alphabet) == std::string::npos;
    result.at(i) = sound ? part : std::string(COUNTS.at(i), '0');
    from = end + 1;
  }
  return result;
}

std::string ObrazyParams::joined(const std::array<std::string, SCREENS>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ":") + part;
  return text;
}

void ObrazyParams::update(bool autoSave) {
  auto* states = store();
  const std::string stored = states != nullptr ? states->getScreenState(STATES, FIRST_SCREEN) : "";
  const std::string seen = states != nullptr ? states->getScreenState(SEEN, FIRST_SCREEN) : "";
  // Overwrites the cached parts, so it must run before a change, never between a change and its
  // save().
  _states = parts(stored, "0123");
  _seen = parts(seen, "01");
  _obrazy = joined(_states);
  _obrazyObejrzane = joined(_seen);
  if (autoSave) save();
}

bool ObrazyParams::placeOf(int screen, int image, std::size_t& part, std::size_t& at) {
  if (screen < FIRST_SCREEN || screen >= FIRST_SCREEN + SCREENS || image < 1) return false;
  part = static_cast<std::size_t>(screen - FIRST_SCREEN);
  // Images count from 1, so image 5 is at index 4.
  at = static_cast<std::size_t>(image - 1);
  return at < COUNTS.at(part);
}

void ObrazyParams::imageViewed(int screen, int image) {
  update(false);
  std::size_t part = 0;
  std::size_t at = 0;
  if (!placeOf(screen, image, part, at)) return;
  // A reference into _seen, so the assignment below changes the stored part itself.
  auto& flag = _seen.at(part).at(at);
  if (flag == '1') {
    Logger::log("painting already seen: " + std::to_string(screen) + ":" + std::to_string(image));
    return;
  }
  flag = '1';
  _obrazyObejrzane = joined(_seen);
  if (_obrazyObejrzane.find('0') == std::string::npos) {
    Logger::log("every painting seen");
    if (auto* achievements =
            GameParams::model != nullptr ? GameParams::model->gameCenterController() : nullptr) {
      achievements->saveAchievement(AchievementMap::ACH_21_CONNOISSEUR);
    }
  }
  save();
}

int ObrazyParams::getObrazState(int screen, int image) {
  update(false);
  std::size_t part = 0;
  std::size_t at = 0;
  if (!placeOf(screen, image, part, at)) return 0;
  return _states.at(part).at(at) - '0';
}

int ObrazyParams::resultOf(const std::string& states) {
  const auto cleaned = std::count(states.begin(), states.end(), '1');
  const auto cut =
      std::count(states.begin(), states.end(), '2') + std::count(states.begin(), states.end(), '3');
  // Cuts are tested before cleaning, so any cut hides the cleaning results: 30 cleaned and one cut
  // gives FIRST_CUT, and a second cut gives NOTHING. Digit 3 counts as a cut and not as cleaned,
  // and the colons match neither count.
  if (cut == 1) return FIRST_CUT;
  if (cut == 3) return THIRD_CUT;
  if (cut != 0) return NOTHING;
  if (cleaned == 30) return ALL_CLEANED;
  if (cleaned == 1) return FIRST_CLEANED;
  return NOTHING;
}

int ObrazyParams::setObrazState(int screen, int image, const std::string& digit) {
  update(false);
  std::size_t part = 0;
  std::size_t at = 0;
  // A bad place or digit leaves the store untouched, which keeps later reads within "0123".
  if (!placeOf(screen, image, part, at) || digit.size() != 1 || digit[0] < '0' || digit[0] > '3')
    return NOTHING;
  _states.at(part).at(at) = digit[0];
  _obrazy = joined(_states);
  const int result = resultOf(_obrazy);
  save();
  return result;
}

void ObrazyParams::save() {
  auto* states = store();
  // An empty string means nothing has been read since clear(), and saving it would wipe the stored
  // progress.
  if (states == nullptr || _obrazy.empty()) return;
  states->pushScreenState(STATES, Value(_obrazy), FIRST_SCREEN);
  states->pushScreenState(SEEN, Value(_obrazyObejrzane), FIRST_SCREEN);
}

void ObrazyParams::clear() {
  // Only the cached copies go; the store keeps its strings. The parts have no characters until
  // update() refills them, so each access by index must come after it.
  _states = {};
  _seen = {};
  _obrazy.clear();
  _obrazyObejrzane.clear();
}

}  // namespace umbrakor::game
