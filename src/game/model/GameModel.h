#pragma once
// The one model of the game. It owns the parsed configuration and, for the whole run, the slots
// of every controller: the save store, the parallax controller and the next-frame service, which
// `init` makes, and the screen, clip, dialog, sound, rating and achievement controllers, which
// the shell hands to it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaces/IModel.h"
#include "game/interfaces/IRateController.h"
#include "game/vobjects/ConfigVO.h"

namespace umbrakor::runtime {
class FileOps;
class Stage;
}  // namespace umbrakor::runtime

namespace umbrakor::game {

class AccController;
class FrameController;
class StateController;

class GameModel : public IModel {
 public:
  static inline int MAX_SCREEN_INDEX = 0;
  /// The packaged documents, relative to the assets folder's parent.
  static constexpr const char* CONFIG_FOLDER = "assets/config";

  static GameModel& getInstance();
  /// Drops the model and every controller it holds, so a test can start the game again.
  static void destroyForTests();

  /// Reads the packaged documents from `configFolder`, loads the save, and makes the parallax
  /// controller, the next-frame service and the layer holders. Throws `runtime::LoadError` when
  /// a packaged document is missing, malformed or lacks a required element.
  void init(runtime::Stage* stage, const std::filesystem::path& configFolder = CONFIG_FOLDER);

  // ---- IModel ---------------------------------------------------------------------------------
  std::vector<RegisteredClass>& registeredClasses() override { return registeredClasses_; }
  [[nodiscard]] const std::vector<ScreenClassEntry>& screensList() const override {
    return screensList_;
  }
  void setScreensList(std::vector<ScreenClassEntry> list) override;
  [[nodiscard]] IGameCenterController* gameCenterController() const override {
    return gameCenterController_.get();
  }
  [[nodiscard]] Containers* containers() const override { return containers_.get(); }
  [[nodiscard]] IAccController* accelerometer() const override;
  [[nodiscard]] IDialogController* dialogController() const override {
    return dialogController_.get();
  }
  [[nodiscard]] IClipController* clipController() const override { return clipController_.get(); }
  [[nodiscard]] int maxAccShift() const override { return maxAccShift_; }
  void setWinieta(std::shared_ptr<IWinieta> value) override { winieta_ = std::move(value); }
  [[nodiscard]] IWinieta* winieta() const override { return winieta_.get(); }
  bool setWinietaState(int state) override;
  [[nodiscard]] std::shared_ptr<DoorVO> doorOUTSelected() const override {
    return doorOUTSelected_;
  }
  void setDoorOUTSelected(std::shared_ptr<DoorVO> door) override {
    doorOUTSelected_ = std::move(door);
  }
  [[nodiscard]] std::string doorOutID() const override;
  [[nodiscard]] bool isPopupOnStage() const override { return isPopupOnStage_; }
  void setIsPopupOnStage(bool is) override { isPopupOnStage_ = is; }
  [[nodiscard]] IStateController* states() const override;
  [[nodiscard]] std::shared_ptr<IScreenVO> currentScreenVO() const override;
  [[nodiscard]] std::shared_ptr<IScreenVO> prevScreenVO() const override;
  [[nodiscard]] INavigationContainer* navigation() const override;
  [[nodiscard]] ISoundController* soundController() const override {
    return soundController_.get();
  }
  void setSoundVolume(double volume) override;
  CutsceneParams* cutsceneParams() override;
  void setCutsceneParams(std::shared_ptr<CutsceneParams> params) override {
    cutsceneParams_ = std::move(params);
  }
  [[nodiscard]] std::shared_ptr<IScreenVO> getScreenVO(int id, const std::string& type = "screen",
                                                       int zoomID = -1) const override;
  [[nodiscard]] int screenID() const override { return config_ ? config_->screenIndex() : 0; }
  [[nodiscard]] pugi::xml_node getNoteXML(const std::string& noteName) const override;
  [[nodiscard]] std::string notesFolderURL() const override;
  [[nodiscard]] int prevScreenID() const override {
    return config_ ? config_->prevScreenIndex() : -1;
  }
  Record& screenParams() override;
  void setScreenParams(std::optional<Record> obj) override { screenParams_ = std::move(obj); }
  [[nodiscard]] IScreenController* screenController() const override {
    return screenController_.get();
  }
  [[nodiscard]] bool wasIntroShown() const override { return wasIntroShown_; }
  void setWasIntroShown(bool was) override { wasIntroShown_ = was; }
  void cleanGC() override;

  // ---- the shell's side -------------------------------------------------------------------------
  [[nodiscard]] ConfigVO* config() const { return config_.get(); }
  /// A freshly parsed copy of the packaged configuration on every call.
  [[nodiscard]] std::unique_ptr<runtime::XmlDocument> configXML() const;
  void setGameCenterController(std::shared_ptr<IGameCenterController> c) {
    gameCenterController_ = std::move(c);
  }
  void setMaxAccShift(int shift) { maxAccShift_ = shift; }
  void setDialogController(std::shared_ptr<IDialogController> c) {
    dialogController_ = std::move(c);
  }
  void setClipController(std::shared_ptr<IClipController> c) { clipController_ = std::move(c); }
  void setSoundController(std::shared_ptr<ISoundController> c) { soundController_ = std::move(c); }
  void setScreenController(std::shared_ptr<IScreenController> c) {
    screenController_ = std::move(c);
  }
  /// A new screen of list slot `index`; slot 20 stands in for 201 until the oil lamp is used.
  /// Null for a slot that holds no class.
  [[nodiscard]] std::shared_ptr<ScreenCore> getScreenClass(int index) const;
  [[nodiscard]] std::shared_ptr<ScreenCore> getScreenZoomClass(int screenIndex,
                                                               int zoomIndex) const;
  [[nodiscard]] int currentScreenID() const;
  [[nodiscard]] std::string currentScreenType() const;
  /// The volume of the sounds the current screen's clips play themselves; the shell's timeline
  /// sound handler applies it.
  [[nodiscard]] double screenSoundVolume() const { return screenSoundVolume_; }
  /// The file calls the save store writes through (tests make a step fail); before `init`.
  void setSaveFileOps(runtime::FileOps* ops) { saveFileOps_ = ops; }
  /// Whatever collects memory (the renderer's texture cache); the shell installs it.
  void setCollector(std::function<void()> collector) { collector_ = std::move(collector); }

  std::shared_ptr<AccController> accController;
  FrameController* frameController = nullptr;
  std::shared_ptr<StateController> statesController;
  std::shared_ptr<DoorVO> doorINSelected;
  std::string cutsceneImage;
  std::string cutsceneText;
  std::shared_ptr<IRateController> rateBoxController;
  bool simulateAccelerometer = false;

  GameModel();
  ~GameModel() override;
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

 private:
  std::filesystem::path configFolder_ = CONFIG_FOLDER;
  std::unique_ptr<ConfigVO> config_;
  std::shared_ptr<Containers> containers_;
  std::shared_ptr<IGameCenterController> gameCenterController_;
  std::shared_ptr<IScreenController> screenController_;
  std::shared_ptr<IClipController> clipController_;
  std::shared_ptr<IDialogController> dialogController_;
  std::shared_ptr<ISoundController> soundController_;
  std::shared_ptr<IWinieta> winieta_;
  std::vector<ScreenClassEntry> screensList_;
  std::vector<RegisteredClass> registeredClasses_;
  std::shared_ptr<DoorVO> doorOUTSelected_;
  std::shared_ptr<CutsceneParams> cutsceneParams_;
  std::optional<Record> screenParams_;
  bool isPopupOnStage_ = false;
  bool wasIntroShown_ = false;
  int maxAccShift_ = 0;
  double screenSoundVolume_ = 1;
  std::function<void()> collector_;
  runtime::FileOps* saveFileOps_ = nullptr;
};

}  // namespace umbrakor::game
