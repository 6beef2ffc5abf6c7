/*
 * Loads the configuration and the screens description into records, then tracks which screen or
 * zoom is current. Both documents pass through one path: text, parsed document, then a reader that
 * throws a LoadError when a required element is absent. The configuration is read first because it
 * can change `ns`, which the screens are then parsed with. Screen records keep node handles into
 * `screensDoc_`, so that document has to live as long as they do.
 */
#include "game/vobjects/ConfigVO.h"

#include <fstream>
#include <sstream>

#include "game/control/AccController.h"
#include "game/params/FPSParams.h"
#include "game/utils/Logger.h"
#include "game/utils/NumberText.h"
#include "runtime/core/LoadError.h"
#include "runtime/xml/XmlNamespaces.h"

namespace umbrakor::game {

namespace {

// Binary mode keeps the bytes exactly as stored for the XML parser. An empty file gives an empty
// string here.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw runtime::LoadError(path.string(), 0, "cannot be read");
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

runtime::XmlDocument parse(const std::string& text, const std::string& file) {
  auto doc = runtime::XmlDocument::parse(text, file);
  if (!doc.root()) throw runtime::LoadError(file, 0, "has no root element");
  return doc;
}

// The returned node is a handle into the caller's document and is valid only while that document
// lives. A missing tilt block, for example, is reported as <config/accelerometer>.
pugi::xml_node required(const pugi::xml_node& parent, const char* name, const std::string& file) {
  const auto node = parent.child(name);
  if (!node) {
    throw runtime::LoadError(file, 0,
                             std::string("lacks the element <") + parent.name() + "/" + name + ">");
  }
  return node;
}

Point pointOf(const pugi::xml_node& xml) {
  return {NumberText::realOf(xml.attribute("x").as_string()),
          NumberText::realOf(xml.attribute("y").as_string())};
}

}  // namespace

void ConfigVO::init(const std::filesystem::path& configFolder, const std::string& performance) {
  const auto configPath = configFolder / CONFIG_FILE;
  const auto screensPath = configFolder / SCREENS_FILE;
  initFromText(readFile(configPath), readFile(screensPath), performance, configPath.string(),
               screensPath.string());
}

void ConfigVO::initFromText(const std::string& configText, const std::string& screensText,
                            const std::string& performance, const std::string& configName,
                            const std::string& screensName) {
  // Any class but "high" runs the light settings; detection never gives another.
  ns = performance == "high" ? NS_FAST : NS_SLOW;
  auto configDoc = parse(configText, configName);
  // May switch `ns` to the slow namespace, so it has to run before readScreens.
  readConfig(configDoc.root(), configName);
  screensDoc_ = std::make_unique<runtime::XmlDocument>(parse(screensText, screensName));
  readScreens(screensDoc_->root());
  // `screenCount` bounds this call, so while it is still 0 the start index falls back to 0.
  setScreenIndex(startIndex);
  const auto notes = configDoc.root().child("notes");
  notesFolderURL = notes.attribute("url").as_string();
  // `configDoc` ends with this function, so the notes are copied into a member document; handles
  // into the original would dangle.
  notesDoc_.reset();
  auto holder = notesDoc_.append_child("notes");
  notesList.clear();
  for (const auto note : notes.children("note")) notesList.push_back(holder.append_copy(note));
}

void ConfigVO::readConfig(const pugi::xml_node& root, const std::string& file) {
  const auto config = required(root, "config", file);
  // This setting overrides the performance class: even "high" then runs with the slow namespace.
  if (std::string(config.child_value("simulate")) == "ipad_1") ns = NS_SLOW;
  const auto fps = runtime::xml::children(config, "fps", ns);
  if (fps.empty()) throw runtime::LoadError(file, 0, "lacks the element <config/fps> for " + ns);
  // The frame rates are static and so shared by the whole program. Only the first `fps` element of
  // the chosen namespace counts.
  FPSParams::min = NumberText::intOf(fps.front().attribute("min").as_string());
  FPSParams::max = NumberText::intOf(fps.front().attribute("max").as_string());
  Logger::log("CONFIG VO, FPS [ min ]: " + std::to_string(FPSParams::min) + " : " +
              std::to_string(FPSParams::max));
  const auto acc = required(config, "accelerometer", file);
  accelerometer = AccelerometerVO{};
  accelerometer.updateTime = 1000.0 / 30;
  accelerometer.tiltMax = pointOf(required(acc, "tiltmax", file));
  accelerometer.tiltCenter = pointOf(required(acc, "tiltcenter", file));
  accelerometer.shiftMax = pointOf(required(acc, "shiftmax", file));
  AccController::useKeyboard =
      std::string(required(acc, "useKeyboard", file).child_value()) == "true";
  startIndex = NumberText::intOf(required(config, "startScreen", file).child_value());
}

// A record's place in `screens` is the index setScreenIndex looks up, not its `id` attribute, so
// document order matters.
void ConfigVO::readScreens(const pugi::xml_node& root) {
  screens.clear();
  for (const auto screen : root.children("screen")) {
    auto vo = std::make_shared<ScreenVO>();
    vo->init(screen, ns);
    screens.push_back(vo);
  }
}

pugi::xml_node ConfigVO::screensRoot() const {
  return screensDoc_ ? screensDoc_->root() : pugi::xml_node{};
}

void ConfigVO::setScreenIndex(int index) {
  // The cast comes before the subtraction so that a count of 0 gives a limit of -1 instead of
  // wrapping round. With 40 slots, index 39 is kept, while 40 and -1 become 0.
  if (index > static_cast<int>(screenCount) - 1 || index < 0) index = 0;
  prevScreenIndex_ = screenIndex_;
  // After a zoom, `currentScreen` is the zoom's record, so `prevScreen` can be a zoom while
  // `prevScreenIndex_` still holds a screen's number.
  prevScreen = currentScreen;
  screenIndex_ = index;
  // A slot past the last described screen has no record.
  currentScreen =
      index < static_cast<int>(screens.size()) ? screens[static_cast<std::size_t>(index)] : nullptr;
}

// Unlike setScreenIndex, an index out of range is stored as given and leaves no current record.
// The previous screen and the screen index stay untouched, so calling setScreenIndex with the same
// index makes the screen's own record current again.
void ConfigVO::setZoomScreenIndex(int index) {
  zoomScreenIndex_ = index;
  currentScreen = nullptr;
  if (screenIndex_ < 0 || screenIndex_ >= static_cast<int>(screens.size())) return;
  const auto& zooms = screens[static_cast<std::size_t>(screenIndex_)]->zoomScreens;
  if (index >= 0 && index < static_cast<int>(zooms.size())) {
    currentScreen = zooms[static_cast<std::size_t>(index)];
  }
}

// Searches the `clips` blocks in document order and returns an empty node when there is no current
// record or no match. While a zoom is current, its screen's entries are not searched.
pugi::xml_node ConfigVO::getXMLForClip(const std::string& clipName) const {
  if (!currentScreen) return {};
  for (const auto& clips : currentScreen->clipsXMLList) {
    for (const auto clip : clips.children("clip")) {
      if (clipName == clip.attribute("name").as_string()) return clip;
    }
  }
  return {};
}

}  // namespace umbrakor::game
