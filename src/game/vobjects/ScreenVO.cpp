/*
 * Parses a `screen` element and, by recursion, its `zoom` children into records. Attributes come
 * first, then the exclude list, the layers it filters, the assets to load, the doors and finally
 * the zooms, which draw on their parent's finished fields. The lists are appended to, so init
 * expects a fresh record.
 */
#include "game/vobjects/ScreenVO.h"

#include "game/params/ScreenType.h"
#include "game/utils/NumberText.h"
#include "runtime/xml/XmlNamespaces.h"

namespace umbrakor::game {

namespace {

std::string text(const pugi::xml_node& xml, const char* name) {
  return xml.attribute(name).as_string();
}

}  // namespace

void ScreenVO::init(const pugi::xml_node& xml, const std::string& ns, const std::string& type,
                    int masterScreen, const ScreenVO* masterVO) {
  id_ = NumberText::intOf(text(xml, "id"));
  masterID = masterScreen;
  accelerometer = text(xml, "accelerometer") == "true";
  screenType = !type.empty() ? type : text(xml, "type");
  if (screenType.empty()) screenType = ScreenType::SCREEN;
  screenName = text(xml, "name");
  // A zoom without this attribute takes its screen's music; an empty attribute still counts as
  // given and sets no name.
  if (const auto a = xml.attribute("musicName")) {
    musicName = a.value();
  } else if (masterVO != nullptr) {
    musicName = masterVO->musicName;
  }
  lectorName = text(xml, "lectorName");
  if (const auto a = xml.attribute("autoLector")) lectorAutoPlay = std::string(a.value()) == "true";
  imageIn = text(xml, "imageIn");
  imageOut = text(xml, "imageOut");
  if (xml.attribute("note")) {
    note = text(xml, "note");
    noteComment = text(xml, "noteComment");
    noteOrder = text(xml, "noteOrder");
    noteOrderMax = NumberText::intOf(text(xml, "noteOrderMax"));
  }
  // Has to come before readLayers, which tests each layer against this list.
  for (const auto excl : runtime::xml::children(xml, "exclude", ns)) {
    for (const auto element : excl.children("element")) exclude.push_back(element);
  }
  readLayers(xml);
  readLoads(xml);
  if (const auto doorsNode = xml.child("doors")) {
    // An empty `doors` element gives an empty list, whereas a missing one leaves the optional
    // unset.
    doors.emplace();
    for (const auto door : doorsNode.children("door")) {
      auto vo = std::make_shared<DoorVO>();
      vo->init(door, id_);
      doors->push_back(vo);
    }
  }
  for (const auto clips : xml.children("clips")) clipsXMLList.push_back(clips);
  for (const auto zoom : xml.children("zoom")) {
    auto vo = std::make_shared<ScreenVO>();
    // Passing `this` is what lets the zoom inherit the music, and passing `id_` makes its assets
    // default to this screen's folder.
    vo->init(zoom, ns, ScreenType::ZOOM, id_, this);
    zoomScreens.push_back(vo);
  }
}

void ScreenVO::readLayers(const pugi::xml_node& xml) {
  for (const auto layer : xml.child("layers").children("layer")) {
    const std::string name = text(layer, "name");
    bool matched = false;
    bool nested = false;
    // A layer is dropped only if entries name it and none of them has an `element` child. A nested
    // entry excludes something inside the layer, so the layer itself stays.
    for (const auto& entry : exclude) {
      if (name != entry.attribute("name").as_string()) continue;
      matched = true;
      nested = nested || static_cast<bool>(entry.child("element"));
    }
    if (matched && !nested) continue;
    AccelerometerLayerVO vo;
    vo.init(layer);
    layers.push_back(vo);
  }
  layersCount = static_cast<int>(layers.size());
}

void ScreenVO::readLoads(const pugi::xml_node& xml) {
  const auto load = xml.child("load");
  if (!load) return;
  // A zoom shares its screen's folder. Screen 7 gives "07/" and screen 12 gives "12/".
  const int folderId = masterID >= 0 ? masterID : id_;
  const std::string screenFolder =
      (folderId >= 0 && folderId < 10 ? "0" : "") + std::to_string(folderId) + "/";
  toload.emplace();
  toloadParams.emplace();
  for (const auto element : load.children("element")) {
    LoadParams params;
    params.type = element.attribute("ext") ? text(element, "ext") : MOVIE_EXTENSION;
    const auto typeAttr = element.attribute("type");
    const std::string kind = typeAttr.as_string();
    // A character type wins over an explicit `url`; the screen's folder is used only when neither
    // is present.
    if (typeAttr && (kind == "char" || kind == "ch" || kind == "character")) {
      params.url = "characters/";
    } else if (element.attribute("url")) {
      params.url = text(element, "url");
    } else {
      params.url = screenFolder;
    }
    // The two lists run in parallel: the name at an index belongs to the parameters at the same
    // index.
    toload->push_back(text(element, "name"));
    toloadParams->push_back(params);
  }
}

// Door ids were upper-cased when read and the comparison is exact, so a lower-case id finds
// nothing.
std::shared_ptr<DoorVO> ScreenVO::getDoor(const std::string& doorID) const {
  if (!doors) return nullptr;
  for (const auto& door : *doors) {
    if (door->id == doorID) return door;
  }
  return nullptr;
}

}  // namespace umbrakor::game
