/*
 * Reads catalogue attributes into playback parameters and composes the path of the file to play.
 * config runs on the group first, since a sound copies the group's folder and falls back on its
 * settings; url then joins folder and file.
 */
#include "game/control/sound/SoundParamsVO.h"

#include <cmath>
#include <random>

#include "game/utils/NumberText.h"

namespace umbrakor::game {

namespace {

// Any text other than "true" counts as false, so a sound can switch off what its group switches
// on; only a missing attribute falls back.
bool flag(const pugi::xml_node& xml, const char* name, bool fallback) {
  const auto a = xml.attribute(name);
  return a ? std::string(a.value()) == "true" : fallback;
}

std::vector<std::string> splitList(std::string text) {
  // Removes spaces inside names too: "a 1.mp3, b.mp3" becomes "a1.mp3" and "b.mp3".
  std::erase(text, ' ');
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos;
       comma = text.find(',', start)) {
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

void SoundParamsVO::config(const pugi::xml_node& xml, const SoundParamsVO* inherit) {
  name = xml.attribute("name").as_string();
  const auto vol = xml.attribute("volume");
  // Volume is not inherited here; SoundGroup multiplies the group's volume in afterwards.
  defaultVolume_ = vol ? NumberText::realOf(vol.value()) : VOLUME;
  if (std::isnan(defaultVolume_)) defaultVolume_ = VOLUME;
  volume = defaultVolume_;
  // Only "true" makes a sound loop; anything else takes the group's setting.
  const bool repeats = std::string(xml.attribute("repeat").as_string()) == "true";
  loops = repeats ? LOOP_FOREVER : (inherit != nullptr ? inherit->loops : LOOPS);
  multi = flag(xml, "multi", inherit != nullptr ? inherit->multi : MULTI);
  switchable = flag(xml, "switchable", inherit != nullptr ? inherit->switchable : SWITCHABLE);
  tween = flag(xml, "tween", inherit != nullptr ? inherit->tween : TWEEN);
  exactLoops = flag(xml, "exactLoops", inherit != nullptr ? inherit->exactLoops : EXACT_LOOPS);
  random = flag(xml, "random", inherit != nullptr ? inherit->random : RANDOM);
  const auto time = xml.attribute("tweenTime");
  tweenTime = time ? NumberText::realOf(time.value())
                   : (inherit != nullptr ? inherit->tweenTime : TWEEN_TIME);
  if (std::isnan(tweenTime)) tweenTime = TWEEN_TIME;
  const auto urlAttr = xml.attribute("url");
  // A sound named "click" without a url plays "click.mp3".
  const std::string own = urlAttr ? urlAttr.value() : name + extension;
  if (inherit == nullptr) {
    folder_ = own;  // a group's url is the folder of its sounds
    return;
  }
  folder_ = inherit->folder_;
  files_.clear();
  if (own.find(',') != std::string::npos) {
    files_ = splitList(own);
  } else {
    file_ = own;
  }
}

std::string SoundParamsVO::url(const RandomSource& randomSource) const {
  // No separator is added, so the group's url must bring its own trailing slash.
  if (files_.empty()) return folder_ + file_;
  if (!random) return folder_ + files_.front();
  // The fixed seed makes the picks repeat from run to run when no source is given.
  static std::mt19937 fallback{2257};
  const double r =
      randomSource ? randomSource() : std::uniform_real_distribution<double>(0, 1)(fallback);
  // With three files, 0.5 gives 1.5 and so index 1; the clamp below catches a source that returns
  // 1.
  auto index = static_cast<std::size_t>(r * static_cast<double>(files_.size()));
  if (index >= files_.size()) index = files_.size() - 1;
  return folder_ + files_[index];
}

}  // namespace umbrakor::game
