#pragma once
// The parameters of one sound group or one sound of the catalogue. A sound takes what it does not
// say from its group; its file (or a list of files to pick from) lies in the group's folder.

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace umbrakor::game {

class SoundParamsVO {
 public:
  static constexpr double VOLUME = 1;
  static constexpr int LOOPS = 0;
  static constexpr int LOOP_FOREVER = 2147483647;
  static constexpr bool MULTI = false;
  static constexpr bool TWEEN = false;
  static constexpr double TWEEN_TIME = 1;
  static constexpr bool SWITCHABLE = false;
  static constexpr bool EXACT_LOOPS = false;
  static constexpr bool RANDOM = true;
  static constexpr const char* extension = ".mp3";

  /// A uniformly distributed number in [0, 1), for picking a file of a list.
  using RandomSource = std::function<double()>;

  std::string name;
  int loops = LOOPS;
  bool multi = MULTI;
  bool tween = TWEEN;
  bool exactLoops = EXACT_LOOPS;
  bool random = RANDOM;
  bool switchable = SWITCHABLE;
  double tweenTime = TWEEN_TIME;
  /// The volume it plays at; for a group, the group's current volume.
  double volume = VOLUME;
  double startVolume = -1;
  bool autoplay = true;

  /// Fills the fields from a `group` or `sound` element; a sound inherits from its group.
  void config(const pugi::xml_node& xml, const SoundParamsVO* inherit = nullptr);
  [[nodiscard]] double defaultVolume() const { return defaultVolume_; }
  /// The folder and the file; with a list and `random` on, a member picked anew at each read.
  [[nodiscard]] std::string url(const RandomSource& randomSource = nullptr) const;
  /// The folder, or for a group its own `url`.
  [[nodiscard]] const std::string& folder() const { return folder_; }

 private:
  double defaultVolume_ = VOLUME;
  std::string folder_;
  std::string file_;
  std::vector<std::string> files_;
};

}  // namespace umbrakor::game
