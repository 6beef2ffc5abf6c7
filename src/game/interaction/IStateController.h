#pragma once
// The save store as the rest of the game reaches it: conditions, inventory, screen and clip
// states, achievements, notes, settings and the start record.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/interaction/ClipStateVO.h"
#include "game/interfaces/Value.h"
#include "game/vobjects/StockElementVO.h"

namespace umbrakor::game {

class IScreenVO;

/// Where a screen state goes: the current screen (absent), a screen by index, or a record.
using ScreenRef = std::variant<std::monostate, int, std::shared_ptr<IScreenVO>>;

/// Where a continued game starts.
struct StartScreenParams {
  int screenID = 0;
  int zoomID = -1;
  std::string doorID;
  bool wasIntro = false;
};

/// One saved note: its name, its picture and the part letters held.
struct NoteData {
  std::string name;
  std::string url;
  std::string order;
};

class IStateController {
 public:
  virtual ~IStateController() = default;
  /// With an absent value: true when the condition was never stored.
  virtual bool isConditionMet(const std::string& conditionName,
                              const Value& conditionValue = {}) = 0;
  virtual void conditionMet(const std::string& conditionName, const Value& conditionValue) = 0;
  virtual pugi::xml_node getConditionXML(const std::string& conditionName) = 0;
  virtual std::optional<std::string> getConditionValue(const std::string& conditionName) = 0;
  virtual int getMoralCount(const std::string& value = "0") const = 0;
  [[nodiscard]] virtual std::vector<std::string> moralList() const = 0;
  [[nodiscard]] virtual bool isStockSelected(int stockID = -1) const = 0;
  virtual void stockFound(int id, const std::string& order = "", int state = 1) = 0;
  /// The new count, -1 when the item has no record.
  virtual int stockUsed(int id, const std::string& order = "") = 0;
  [[nodiscard]] virtual bool isStockFound(int id, const std::string& order = "") const = 0;
  [[nodiscard]] virtual bool wasStockUsed(int id) const = 0;
  virtual bool removeElementFromStock(int id) = 0;
  [[nodiscard]] virtual std::vector<StockElementVO> stockElementsFound() const = 0;
  [[nodiscard]] virtual int stockElementsFoundCount() const = 0;
  virtual void setStockSelectedID(int id) = 0;
  [[nodiscard]] virtual int stockSelectedID() const = 0;
  [[nodiscard]] virtual std::optional<StockElementVO> getStockSelected() const = 0;
  [[nodiscard]] virtual int getStockState(int id) const = 0;
  [[nodiscard]] virtual std::string getStockUsedOrder(int id) const = 0;
  [[nodiscard]] virtual std::optional<std::string> getStockOrder(int id) const = 0;
  virtual void setStockState(int id, const std::string& newState = "0") = 0;
  virtual void pushClipState(const ClipStateVO* clipState, const IScreenVO& screenVO) = 0;
  virtual ClipStateVO getClipState(const std::string& clipName, const IScreenVO& screenVO,
                                   bool autoGenerate = true) = 0;
  virtual void pushScreenState(const std::string& stateName, const Value& stateValue,
                               const ScreenRef& screenVO = {}) = 0;
  virtual std::string getScreenState(const std::string& stateName,
                                     const ScreenRef& screenVO = {}) = 0;
  virtual void setAchievement(const std::string& name) = 0;
  [[nodiscard]] virtual bool wasAchievementSaved(const std::string& name) const = 0;
  virtual void clearAchievement(const std::string& name) = 0;
  virtual std::string getNoteURLByIndex(int index) = 0;
  virtual NoteData getNoteDataByIndex(int index) = 0;
  /// From the parameters of "noteSave": `noteName`, `noteOrder`, `noteOrderMax`.
  virtual void saveNote(const Record& params) = 0;
  [[nodiscard]] virtual bool wasNoteSaved(const std::string& noteName,
                                          const std::string& noteOrder = "") const = 0;
  [[nodiscard]] virtual int notesCount() const = 0;
  virtual void setConfigParam(const std::string& name, const std::string& value) = 0;
  /// Absent when there is no settings record; "" when it lacks the setting.
  [[nodiscard]] virtual std::optional<std::string> getConfigParam(
      const std::string& name) const = 0;
  virtual void saveError(const std::string& error) = 0;
  virtual void reset(bool autoSave = true) = 0;
  virtual void save(bool updateScreenID = true) = 0;
  [[nodiscard]] virtual StartScreenParams getStartScreenParams() const = 0;
  virtual void setScreenID(int id, int zoomID = -1) = 0;
  virtual void traceStates() = 0;
};

}  // namespace umbrakor::game
