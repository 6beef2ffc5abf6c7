#pragma once
// One screen or close-up of the screens description, parsed once at start-up.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/interfaces/DisplayTypes.h"
#include "game/interfaces/IScreenVO.h"
#include "game/interfaces/IVO.h"
#include "game/vobjects/AccelerometerLayerVO.h"
#include "game/vobjects/DoorVO.h"

namespace umbrakor::game {

/// Where one asset of a screen is loaded from: its folder and its file extension.
struct LoadParams {
  std::string url;
  std::string type;
};

class ScreenVO : public IScreenVO, public IVO {
 public:
  /// The extension of the runtime's movies, for assets that name none.
  static constexpr const char* MOVIE_EXTENSION = "movie";

  int masterID = -1;
  std::string screenType = "screen";
  std::string screenName;
  bool accelerometer = false;
  std::string musicName;
  std::string lectorName;
  bool lectorAutoPlay = true;
  std::string imageIn;
  std::string imageOut;
  std::string note;
  std::string noteComment;
  std::string noteOrder;
  int noteOrderMax = 0;
  XmlList exclude;
  std::vector<AccelerometerLayerVO> layers;
  int layersCount = 0;
  std::optional<std::vector<std::string>> toload;
  std::optional<std::vector<LoadParams>> toloadParams;
  std::optional<std::vector<std::shared_ptr<DoorVO>>> doors;
  XmlList clipsXMLList;
  std::vector<std::shared_ptr<ScreenVO>> zoomScreens;

  /// Parses a `screen` or `zoom` element; `ns` is the performance namespace's URI. A zoom is
  /// parsed with the type "zoom", its screen's id and its screen's record.
  void init(const pugi::xml_node& xml, const std::string& ns, const std::string& type = "",
            int masterScreen = -1, const ScreenVO* masterVO = nullptr);

  void setId(int id) override { id_ = id; }
  [[nodiscard]] int id() const override { return id_; }
  [[nodiscard]] int masterScreenID() const override { return masterID; }
  [[nodiscard]] std::string type() const override { return screenType; }
  void setType(const std::string& type) { screenType = type; }
  [[nodiscard]] std::string name() const override { return screenName; }
  void setState(const std::string& state) override { state_ = state; }
  [[nodiscard]] std::string state() const override { return state_; }
  void setPrevState(const std::string& state) override { prevState_ = state; }
  [[nodiscard]] std::string prevState() const override { return prevState_; }
  [[nodiscard]] bool useAccelerometer() const override { return accelerometer; }
  [[nodiscard]] std::shared_ptr<DoorVO> getDoor(const std::string& doorID) const override;

 private:
  void readLayers(const pugi::xml_node& xml);
  void readLoads(const pugi::xml_node& xml);

  int id_ = 0;
  std::string state_ = "ScreenState.NULL";
  std::string prevState_ = "ScreenState.NULL";
};

}  // namespace umbrakor::game
