#pragma once
// The save store: the game's one persistent record. It keeps one XML document in memory for the
// whole run (settings, the start record, conditions, inventory, screen and clip states,
// achievements, notes) and writes it whole to "dat.xlg" in the application storage folder.
//
// A write never damages the file on disk: the storage folder writes a temporary file, syncs it
// and renames it over the old one. After any failure the store stays changed, so the next save
// point tries again. An unreadable save is moved aside before an empty one replaces it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/interaction/IStateController.h"
#include "runtime/storage/StorageFolder.h"

namespace umbrakor::game {

class IModel;

class StateController : public IStateController {
 public:
  static constexpr const char* FILE_NAME = "dat.xlg";
  static constexpr int MAX_NOTES = 15;
  static constexpr const char* COPYRIGHT =
      "Umbrakor save data. Progress of one player; the game rewrites it whole.";

  /// `ops` lets tests make a step of a write fail; it must outlive the store.
  explicit StateController(runtime::FileOps& ops = runtime::PosixFileOps::instance());

  /// Loads the save of the model's storage folder (the global model when none is given).
  void init(IModel* model = nullptr);
  [[nodiscard]] bool changed() const { return changed_; }
  /// The document as it stands (tests and diagnostics).
  [[nodiscard]] pugi::xml_node root() const { return doc_.document_element(); }

  /// Called by every reset; the later screens' caches register here.
  static void addResetListener(std::function<void()> listener);
  static void clearResetListeners();

  bool isConditionMet(const std::string& conditionName, const Value& conditionValue = {}) override;
  void conditionMet(const std::string& conditionName, const Value& conditionValue) override;
  pugi::xml_node getConditionXML(const std::string& conditionName) override;
  std::optional<std::string> getConditionValue(const std::string& conditionName) override;
  int getMoralCount(const std::string& value = "0") const override;
  [[nodiscard]] std::vector<std::string> moralList() const override { return moralList_; }

  [[nodiscard]] bool isStockSelected(int stockID = -1) const override;
  void stockFound(int id, const std::string& order = "", int state = 1) override;
  int stockUsed(int id, const std::string& order = "") override;
  [[nodiscard]] bool isStockFound(int id, const std::string& order = "") const override;
  [[nodiscard]] bool wasStockUsed(int id) const override;
  bool removeElementFromStock(int id) override;
  [[nodiscard]] std::vector<StockElementVO> stockElementsFound() const override;
  [[nodiscard]] int stockElementsFoundCount() const override;
  void setStockSelectedID(int id) override { selectedStock_ = id; }
  [[nodiscard]] int stockSelectedID() const override { return selectedStock_; }
  [[nodiscard]] std::optional<StockElementVO> getStockSelected() const override;
  [[nodiscard]] int getStockState(int id) const override;
  [[nodiscard]] std::string getStockUsedOrder(int id) const override;
  [[nodiscard]] std::optional<std::string> getStockOrder(int id) const override;
  void setStockState(int id, const std::string& newState = "0") override;

  void pushClipState(const ClipStateVO* clipState, const IScreenVO& screenVO) override;
  ClipStateVO getClipState(const std::string& clipName, const IScreenVO& screenVO,
                           bool autoGenerate = true) override;
  void pushScreenState(const std::string& stateName, const Value& stateValue,
                       const ScreenRef& screenVO = {}) override;
  std::string getScreenState(const std::string& stateName, const ScreenRef& screenVO = {}) override;

  void setAchievement(const std::string& name) override;
  [[nodiscard]] bool wasAchievementSaved(const std::string& name) const override;
  void clearAchievement(const std::string& name) override;

  std::string getNoteURLByIndex(int index) override;
  NoteData getNoteDataByIndex(int index) override;
  void saveNote(const Record& params) override;
  [[nodiscard]] bool wasNoteSaved(const std::string& noteName,
                                  const std::string& noteOrder = "") const override;
  [[nodiscard]] int notesCount() const override;

  void setConfigParam(const std::string& name, const std::string& value) override;
  [[nodiscard]] std::optional<std::string> getConfigParam(const std::string& name) const override;
  void saveError(const std::string& error) override;
  void reset(bool autoSave = true) override;
  void save(bool updateScreenID = true) override;
  [[nodiscard]] StartScreenParams getStartScreenParams() const override;
  void setScreenID(int id, int zoomID = -1) override;
  void traceStates() override {}

 private:
  void load();
  void useTemplate();
  void sanitizeSettings();
  void refreshStartRecord();
  bool write();
  bool moveUnreadableAside();
  pugi::xml_node record(const char* name);
  [[nodiscard]] pugi::xml_node stockElement(int id) const;
  [[nodiscard]] std::shared_ptr<IScreenVO> resolve(const ScreenRef& screen) const;
  [[nodiscard]] pugi::xml_node screenRecord(const IScreenVO& screen) const;

  std::unique_ptr<runtime::StorageFolder> folder_;
  runtime::FileOps* ops_;  ///< not owned
  IModel* model_ = nullptr;
  pugi::xml_document doc_;
  bool loaded_ = false;
  bool changed_ = false;
  /// An unreadable file that could not be moved aside yet: it must not be overwritten.
  bool unreadableInPlace_ = false;
  int selectedStock_ = -1;
  std::vector<std::string> moralList_;
};

}  // namespace umbrakor::game
