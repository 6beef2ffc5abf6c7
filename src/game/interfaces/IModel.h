/*
 * Gives clips, screens and panels one abstract access point to the controllers, the screen records
 * and the state shared between screens. Most types are only forward declared, so a user of this
 * header includes the header of each controller it calls. GameModel implements the interface and
 * sets up its main controllers in its init().
 */
#pragma once
// The game model as clips, screens and panels see it: the way to every controller.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/interfaces/Value.h"

namespace umbrakor::game {

class IGameCenterController;
class Containers;
class IAccController;
class IDialogController;
class IClipController;
class IWinieta;
class DoorVO;
class IStateController;
class IScreenVO;
class INavigationContainer;
class ISoundController;
class CutsceneParams;
class IScreenController;
class ScreenCore;

/// Makes a new screen or zoom object.
using ScreenFactory = std::function<std::shared_ptr<ScreenCore>()>;

/// One slot of the screen class list: the screen's class and its zooms' classes.
struct ScreenClassEntry {
  // May be empty; GameModel then returns null instead of a screen.
  ScreenFactory screen;
  // Counted from 0 here, while zoom ids count from 1: the zoom with id 1 is zoom[0].
  std::vector<ScreenFactory> zoom;
};

/// A behaviour class that the screens package binds clips to by name.
struct RegisteredClass {
  std::string name;
};

// Controllers come back as raw pointers that the caller must not delete. Several are null until
// GameModel::init() has run, so early callers have to check them.
class IModel {
 public:
  virtual ~IModel() = default;
  // Returned by reference, so a caller can add names to the list in place.
  virtual std::vector<RegisteredClass>& registeredClasses() = 0;
  [[nodiscard]] virtual const std::vector<ScreenClassEntry>& screensList() const = 0;
  virtual void setScreensList(std::vector<ScreenClassEntry> list) = 0;
  [[nodiscard]] virtual IGameCenterController* gameCenterController() const = 0;
  [[nodiscard]] virtual Containers* containers() const = 0;
  [[nodiscard]] virtual IAccController* accelerometer() const = 0;
  [[nodiscard]] virtual IDialogController* dialogController() const = 0;
  [[nodiscard]] virtual IClipController* clipController() const = 0;
  [[nodiscard]] virtual int maxAccShift() const = 0;
  virtual void setWinieta(std::shared_ptr<IWinieta> value) = 0;
  [[nodiscard]] virtual IWinieta* winieta() const = 0;
  // False when no IWinieta is set, in which case the state is dropped and not remembered.
  virtual bool setWinietaState(int state) = 0;
  [[nodiscard]] virtual std::shared_ptr<DoorVO> doorOUTSelected() const = 0;
  virtual void setDoorOUTSelected(std::shared_ptr<DoorVO> door) = 0;
  // Empty text when no door is selected.
  [[nodiscard]] virtual std::string doorOutID() const = 0;
  [[nodiscard]] virtual bool isPopupOnStage() const = 0;
  virtual void setIsPopupOnStage(bool is) = 0;
  [[nodiscard]] virtual IStateController* states() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IScreenVO> currentScreenVO() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IScreenVO> prevScreenVO() const = 0;
  [[nodiscard]] virtual INavigationContainer* navigation() const = 0;
  [[nodiscard]] virtual ISoundController* soundController() const = 0;
  virtual void setSoundVolume(double volume) = 0;
  // Never null in GameModel, which makes a default object on first use.
  virtual CutsceneParams* cutsceneParams() = 0;
  virtual void setCutsceneParams(std::shared_ptr<CutsceneParams> params) = 0;
  // `id` is the screen's index from 0, and zoomID matters only for a zoom. The defaults ask for a
  // screen; a zoom asked for with zoomID -1 gives null.
  [[nodiscard]] virtual std::shared_ptr<IScreenVO> getScreenVO(int id,
                                                               const std::string& type = "screen",
                                                               int zoomID = -1) const = 0;
  [[nodiscard]] virtual int screenID() const = 0;
  [[nodiscard]] virtual pugi::xml_node getNoteXML(const std::string& noteName) const = 0;
  [[nodiscard]] virtual std::string notesFolderURL() const = 0;
  [[nodiscard]] virtual int prevScreenID() const = 0;
  // GameModel makes an empty record when there is none, so the reference can be read or filled at
  // once.
  virtual Record& screenParams() = 0;
  virtual void setScreenParams(std::optional<Record> obj) = 0;
  [[nodiscard]] virtual IScreenController* screenController() const = 0;
  [[nodiscard]] virtual bool wasIntroShown() const = 0;
  virtual void setWasIntroShown(bool was) = 0;
  virtual void cleanGC() = 0;
};

}  // namespace umbrakor::game
