#pragma once
// The packaged configuration and screens description, read once at start-up: frame rates, tilt
// settings, the screens with their zooms, the notes catalogue, and the current screen.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/interfaces/IVO.h"
#include "game/vobjects/AccelerometerVO.h"
#include "game/vobjects/ScreenVO.h"
#include "runtime/xml/XmlDocument.h"

namespace umbrakor::game {

class ConfigVO : public IVO {
 public:
  static constexpr const char* NS_SLOW = "ns.slow.quillox";
  static constexpr const char* NS_FAST = "ns.fast.quillox";
  static constexpr const char* CONFIG_FILE = "config.xml";
  static constexpr const char* SCREENS_FILE = "screens.xml";

  AccelerometerVO accelerometer;
  std::vector<std::shared_ptr<ScreenVO>> screens;
  /// Slots of the screen class list; bounds the screen index. 0 until the list is set.
  unsigned screenCount = 0;
  std::shared_ptr<ScreenVO> currentScreen;
  std::shared_ptr<ScreenVO> prevScreen;
  std::string ns;
  int startIndex = 5;
  std::string notesFolderURL;
  /// The catalogue's `note` elements, kept in a document of their own.
  XmlList notesList;
  bool useMusic = true;
  bool useLector = true;

  /// Reads both documents from the configuration folder. A missing or malformed document, or
  /// one that lacks a required element, throws a `runtime::LoadError` naming the file.
  void init(const std::filesystem::path& configFolder, const std::string& performance);
  /// The same from texts; `configName` and `screensName` name them in errors.
  void initFromText(const std::string& configText, const std::string& screensText,
                    const std::string& performance, const std::string& configName = CONFIG_FILE,
                    const std::string& screensName = SCREENS_FILE);

  [[nodiscard]] int screenIndex() const { return screenIndex_; }
  /// An index outside the screen list becomes 0; the old current screen becomes the previous.
  void setScreenIndex(int index);
  [[nodiscard]] int prevScreenIndex() const { return prevScreenIndex_; }
  [[nodiscard]] int zoomScreenIndex() const { return zoomScreenIndex_; }
  /// Makes that zoom (from 0) of the current screen index the current record.
  void setZoomScreenIndex(int index);
  /// The first entry of that name among the current screen's or zoom's own clip entries.
  [[nodiscard]] pugi::xml_node getXMLForClip(const std::string& clipName) const;
  /// The screens description, kept for the clip entries and exclude lists.
  [[nodiscard]] pugi::xml_node screensRoot() const;

 private:
  void readConfig(const pugi::xml_node& root, const std::string& file);
  void readScreens(const pugi::xml_node& root);

  int screenIndex_ = 0;
  int prevScreenIndex_ = -1;
  int zoomScreenIndex_ = 0;
  std::unique_ptr<runtime::XmlDocument> screensDoc_;
  pugi::xml_document notesDoc_;
};

}  // namespace umbrakor::game
