#pragma once
// The immutable data of a movie's symbols, shared by every instance that plays them.
//
// The movie loader builds these from `.movie` files (see docs/movie-format.md); the display
// tree's clips read them and keep only their own playing state. Nothing here changes after load.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/render/TextAlign.h"

namespace umbrakor::runtime {

enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  SineIn,
  SineOut,
  SineInOut,
  CircIn,
  CircOut,
  CircInOut
};

/// A keyframe of a placed child. Unset properties keep the previous key's value; unset in
/// `PlaceData::initial`, they take the defaults (x, y, rotation 0; scales and alpha 1).
struct KeyData {
  int frame = 1;
  std::optional<float> x, y, scaleX, scaleY, rotation, alpha;
  Ease ease = Ease::Linear;
};

struct SymbolRef {
  std::string symbol;
};
struct ImageRef {
  std::string path;  ///< from the assets folder
  float width = 0;   ///< size on the design grid
  float height = 0;
};
struct ImageSequenceRef {
  std::string pattern;  ///< holds %02d, numbered from 1
  int count = 0;
  float width = 0;
  float height = 0;
};
enum class FillRule { NonZero, EvenOdd };
struct PathCommand {
  char verb = 'M';  ///< M, L, Q, C or Z
  std::vector<float> args;
};
struct ShapeData {
  std::vector<PathCommand> path;  ///< a box is a closed path too
  unsigned fill = 0x000000;       ///< 0xRRGGBB
  float fillAlpha = 1;            ///< `fillAlpha`, 0 to 1
  FillRule rule = FillRule::NonZero;
};
struct TextData {
  std::string text;  ///< UTF-8
  float width = 0;
  float height = 0;
  std::string font;
  float fontSize = 20;
  unsigned color = 0xffffff;
  TextAlign align = TextAlign::Left;
  float leading = 0;
  bool italic = false;
  bool bold = false;
  bool wrap = true;
};

using PlacedContent = std::variant<SymbolRef, ImageRef, ImageSequenceRef, ShapeData, TextData>;

enum class BlendMode { Normal, Add };

/// One child on a timeline, standing on frames `from` to `to` (1-based, inclusive).
struct PlaceData {
  std::string name;  ///< empty: the clip names it "instance" + a number
  PlacedContent content;
  int from = 1;
  int to = 1;  ///< the symbol's last frame when the movie gives no `to`
  float originX = 0, originY = 0;
  KeyData initial;            ///< the place's own attributes, as the key at `from`
  std::vector<KeyData> keys;  ///< sorted by frame, one a frame, all within from..to
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  BlendMode blend = BlendMode::Normal;
  int line = 0;  ///< where it stands in its file, for error messages
};

/// A frame's script, run in order each time the frame is entered.
struct FrameAction {
  enum class Verb { Stop, GotoAndStop, GotoAndPlay, Sound, Call };
  Verb verb = Verb::Stop;
  std::string target;  ///< frame number or label for the jumps (checked at load); sound or hook
  std::string group;   ///< a sound's group, empty for the default
  std::string arg;     ///< a hook's argument
};

struct SymbolData {
  std::string name;
  std::string className;  ///< empty: a plain clip
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<PlaceData> places;                    ///< back to front
  std::map<int, std::vector<FrameAction>> scripts;  ///< by frame
  std::string hitArea;                              ///< a child's name, or empty
  std::string file;                                 ///< where it was defined
  int line = 0;
};

using SymbolDataPtr = std::shared_ptr<const SymbolData>;

/// Every symbol of one loaded movie and the movies it includes. Every placed symbol is among
/// them, and none contains itself.
struct MovieData {
  std::string file;
  std::map<std::string, SymbolDataPtr> symbols;
};

using MovieDataPtr = std::shared_ptr<const MovieData>;

}  // namespace umbrakor::runtime
