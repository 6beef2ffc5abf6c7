/*
 * Turns XML movie files into MovieData, checking elements and attributes on the way and throwing a
 * LoadError at the first fault. load() normalises the path, and loadIncluded() answers from the
 * cache or parses the file and gives it to a Reader, which calls loadIncluded() again for an
 * include. The list of paths being read travels through these calls so that include cycles can be
 * found. Within a symbol, labels are read first, then places and scripts, and last the frame
 * count, which closes open-ended places. References between symbols are checked once the whole
 * movie is read.
 */
#include "runtime/loading/MovieLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>

#include "runtime/core/LoadError.h"
#include "runtime/xml/XmlDocument.h"

namespace umbrakor::runtime {

namespace {

constexpr int kMaxFrames = 100000;  // an hour at 25 frames a second is already far beyond use
// Clips keep a table per frame of each place, so a symbol's place-frames bound their memory.
constexpr std::int64_t kMaxPlaceFrames = 2'000'000;
// Upper bound for the `count` attribute of an image sequence; 10000 itself is accepted.
constexpr int kMaxSequence = 10000;
constexpr std::size_t kMaxNesting = 64;  // deeper symbols than this are a mistake, not a design
// 64 << 20 is 67,108,864 bytes. The operand is a size_t so that the shift is done in that type and
// not in int.
constexpr std::size_t kMaxMovieBytes = std::size_t{64} << 20;

using Names = std::set<std::string_view>;

// Attributes that a <place> may carry whatever its content; readContent() adds those of the one
// kind it finds. A new place attribute must be listed here as well as read in readPlace(), or
// files using it are rejected as having an unknown attribute.
const Names kCommonPlace = {"name",   "from",    "to",     "x",      "y",
                            "origin", "scale",   "scaleX", "scaleY", "rotation",
                            "alpha",  "visible", "blend",  "mouse",  "children"};
// Must stay in step with what readKey() and readProperties() read. The place-only attributes, such
// as `origin` and `blend`, are absent, so they cannot be changed by a key.
const Names kKeyAttributes = {"frame",  "x",        "y",     "scale", "scaleX",
                              "scaleY", "rotation", "alpha", "ease"};

struct EaseName {
  std::string_view name;
  Ease ease;
};
// Names are matched exactly and in lower case by a linear search in readKey(); a name that is not
// in this table is an error there, not a fall back to linear.
constexpr EaseName kEases[] = {
    {"linear", Ease::Linear},         {"quad-in", Ease::QuadIn}, {"quad-out", Ease::QuadOut},
    {"quad-in-out", Ease::QuadInOut}, {"sine-in", Ease::SineIn}, {"sine-out", Ease::SineOut},
    {"sine-in-out", Ease::SineInOut}, {"circ-in", Ease::CircIn}, {"circ-out", Ease::CircOut},
    {"circ-in-out", Ease::CircInOut},
};

// A text of nothing but white space gives an empty view, which callers test with empty(). The
// result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
  const auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) {
    return {};
  }
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// Locale-free number reading; the whole text must be the number.
std::optional<float> toFloat(std::string_view text) {
  text = trim(text);
  // from_chars stops at the first character it cannot use, so "12px" leaves ptr short of the end
  // and is refused. It also reads "inf" and "nan", which is why isfinite() is needed: a NaN would
  // slip through later range checks such as `< 0 || > 1`, since both comparisons are false. A
  // leading plus sign is refused too.
  float value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> toInt(std::string_view text) {
  text = trim(text);
  int value = 0;
  const auto* end = text.data() + text.size();
  // A value too large for int sets ec, and "12.5" stops at the point with ptr before the end; both
  // give nullopt. Negative numbers pass here and are left to the range check in whole().
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// Commas count as white space, so "640, 480" and "640 480" both give two words, and repeated
// separators never give an empty one. The views point into `text`.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto start = text.find_first_not_of(" \t\r\n,", i);
    if (start == std::string_view::npos) {
      break;
    }
    // At the last word find_first_of() returns npos, the largest size_t, so min() turns it into
    // the text's length and the loop ends.
    const auto end = std::min(text.find_first_of(" \t\r\n,", start), text.size());
    out.push_back(text.substr(start, end - start));
    i = end;
  }
  return out;
}

// Decides whether a frame is given by number or by label. A sign is not a digit, so "-5" is looked
// up as a label, and an empty text is not a number either.
bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<PathCommand> boxPath(float w, float h) {
  return {{'M', {0, 0}}, {'L', {w, 0}}, {'L', {w, h}}, {'L', {0, h}}, {'Z', {}}};
}

}  // namespace

// Reads one parsed movie file. Every fault ends the read with a LoadError at its line.
class MovieLoader::Reader {
 public:
  // Holds references to the loader, the document and the path stack, so these must outlive the
  // reader; both callers keep it only for one expression. The file name is copied.
  Reader(MovieLoader& loader, const XmlDocument& doc, std::vector<std::string>& stack)
      : loader_(loader), doc_(doc), file_(doc.file()), stack_(stack) {}

  MovieDataPtr read() {
    const auto root = doc_.root();
    if (std::string_view(root.name()) != "movie") {
      fail(root, "the root element must be <movie>, not <" + std::string(root.name()) + ">");
    }
    // An empty set of allowed names means that an attribute on <movie> is an error.
    checkAttributes(root, {});
    auto movie = std::make_shared<MovieData>();
    movie->file = file_;
    for (const auto child : root.children()) {
      // Skips comments and stray text between elements; without it they would be reported as
      // unknown elements.
      if (child.type() != pugi::node_element) {
        continue;
      }
      const std::string_view name = child.name();
      if (name == "include") {
        readInclude(child, *movie);
      } else if (name == "symbol") {
        // Held by shared pointer so that movies including this one share the same object;
        // addSymbol() relies on that identity to tell a repeated include from a second definition.
        auto symbol = std::make_shared<SymbolData>(readSymbol(child));
        addSymbol(*movie, std::move(symbol), child);
      } else {
        fail(child, "unknown element <" + std::string(name) + "> in <movie>");
      }
    }
    // Must wait until the loop is over, because a symbol may place one that is defined further
    // down or comes from a later include.
    checkReferences(*movie);
    return movie;
  }

 private:
  [[noreturn]] void fail(pugi::xml_node node, const std::string& reason) const {
    throw LoadError(file_, doc_.lineOf(node), reason);
  }
  [[noreturn]] void fail(pugi::xml_node node, pugi::xml_attribute attr,
                         const std::string& reason) const {
    throw LoadError(file_, doc_.lineOf(node, attr), reason);
  }
  [[noreturn]] void badValue(pugi::xml_node node, pugi::xml_attribute attr,
                             const std::string& expected) const {
    fail(node, attr,
         "<" + std::string(node.name()) + "> " + attr.name() + "=\"" + attr.value() +
             "\": expected " + expected);
  }

  // Strict on purpose of the format: a misspelt attribute ends the load here, since the reading
  // code would otherwise just take it as absent and use a default. The second set lets a place
  // combine the common names with those of its kind.
  void checkAttributes(pugi::xml_node node, const Names& allowed,
                       const Names& alsoAllowed = {}) const {
    for (const auto attr : node.attributes()) {
      const std::string_view name = attr.name();
      if (!allowed.contains(name) && !alsoAllowed.contains(name)) {
        fail(node, attr, "unknown attribute '" + std::string(name) + "' on <" + node.name() + ">");
      }
    }
  }

  // pugixml returns a null attribute for a missing name, and its value() is "", so a missing
  // attribute would look like an empty one without this test.
  pugi::xml_attribute required(pugi::xml_node node, const char* name) const {
    const auto attr = node.attribute(name);
    if (!attr) {
      fail(node, "<" + std::string(node.name()) + "> needs the attribute '" + name + "'");
    }
    return attr;
  }

  std::string requiredText(pugi::xml_node node, const char* name) const {
    const auto attr = required(node, name);
    if (trim(attr.value()).empty()) {
      badValue(node, attr, "a name");
    }
    return attr.value();
  }

  // Reports a malformed number at the attribute's own line. The attribute must exist;
  // optionalNumber() handles the case where it may not.
  float number(pugi::xml_node node, pugi::xml_attribute attr) const {
    const auto value = toFloat(attr.value());
    if (!value) {
      badValue(node, attr, "a number");
    }
    return *value;
  }

  // Only absence gives nullopt. An attribute that is present but malformed still throws, so a
  // typing error is not mistaken for a value left out.
  std::optional<float> optionalNumber(pugi::xml_node node, const char* name) const {
    const auto attr = node.attribute(name);
    return attr ? std::optional(number(node, attr)) : std::nullopt;
  }

  // Both ends of the range are allowed. Text that is no whole number, or overflows int, fails with
  // the same message as a value out of range.
  int whole(pugi::xml_node node, pugi::xml_attribute attr, int min, int max) const {
    const auto value = toInt(attr.value());
    if (!value || *value < min || *value > max) {
      badValue(node, attr,
               "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return *value;
  }

  // Exactly "true" and "false" are accepted, in lower case and without spaces around them; "1" or
  // "yes" is an error and does not give the fallback.
  bool boolean(pugi::xml_node node, const char* name, bool fallback) const {
    const auto attr = node.attribute(name);
    if (!attr) {
      return fallback;
    }
    const std::string_view value = attr.value();
    if (value != "true" && value != "false") {
      badValue(node, attr, "true or false");
    }
    return value == "true";
  }

  std::pair<float, float> pair(pugi::xml_node node, pugi::xml_attribute attr, bool positive) const {
    const auto parts = words(attr.value());
    // The size is tested before either element is read, so a list with fewer than two words is
    // never indexed. One or three numbers leave both values empty and end in the same error as a
    // malformed number. With `positive`, as used for sizes, zero is refused too.
    const auto a = parts.size() == 2 ? toFloat(parts[0]) : std::nullopt;
    const auto b = parts.size() == 2 ? toFloat(parts[1]) : std::nullopt;
    if (!a || !b || (positive && (*a <= 0 || *b <= 0))) {
      badValue(node, attr, positive ? "two positive numbers \"W H\"" : "two numbers \"X Y\"");
    }
    return {*a, *b};
  }

  unsigned colour(pugi::xml_node node, pugi::xml_attribute attr) const {
    const std::string_view text = attr.value();
    unsigned value = 0;
    const auto* end = text.data() + text.size();
    // The shape is tested first because the parse starts one character in, past the '#', and would
    // leave the buffer on an empty text. "#ff8000" gives 0xff8000; "#f80" has the wrong length,
    // and "#ff80zz" stops before the end.
    const bool shaped = text.size() == 7 && text[0] == '#';
    const auto [ptr, ec] =
        shaped ? std::from_chars(text.data() + 1, end, value, 16) : std::from_chars_result{};
    if (!shaped || ec != std::errc() || ptr != end) {
      badValue(node, attr, "a colour \"#rrggbb\"");
    }
    return value;
  }

  std::string assetPath(pugi::xml_node node, pugi::xml_attribute attr) const {
    // The normalised form is what goes into the include stack and the cache. Cycles are found by
    // comparing these strings, so a path must pass through here or load() before it is used as a
    // key.
    const auto normal = AssetPaths::normalise(attr.value());
    if (!normal) {
      fail(node, attr,
           "the path '" + std::string(attr.value()) + "' leads outside the assets folder");
    }
    return *normal;
  }

  // A frame by number or by one of the symbol's labels.
  int frame(pugi::xml_node node, pugi::xml_attribute attr, const SymbolData& symbol) const {
    const std::string_view text = trim(attr.value());
    // Digits are taken as a number before labels are looked up, which is why readLabel() refuses a
    // label made of digits. The result is at least 1 either way, as label frames come from whole()
    // as well; readPlace() can therefore use 0 for "not given".
    if (allDigits(text)) {
      return whole(node, attr, 1, kMaxFrames);
    }
    const auto label = symbol.labels.find(std::string(text));
    if (label == symbol.labels.end()) {
      badValue(node, attr, "a frame number or a label of this symbol");
    }
    return label->second;
  }

  // ---- includes ------------------------------------------------------------------------------

  void readInclude(pugi::xml_node node, MovieData& movie) {
    checkAttributes(node, {"file"});
    const auto attr = required(node, "file");
    const std::string path = assetPath(node, attr);
    // The stack holds the files now being read, outermost first, including this one. If a includes
    // b and b includes a, the stack is a, b when b asks for a, and the message reads "a -> b ->
    // a". This must come before loadIncluded(): a file still being read is not in the cache yet,
    // so the recursion would not end.
    if (const auto at = std::find(stack_.begin(), stack_.end(), path); at != stack_.end()) {
      std::string chain;
      for (auto it = at; it != stack_.end(); ++it) {
        chain += *it + " -> ";
      }
      fail(node, attr, "include cycle: " + chain + path);
    }
    MovieDataPtr included;
    try {
      included = loader_.loadIncluded(path, stack_);
    } catch (const LoadError& error) {
      if (error.file() != path || error.line() != 0) {
        throw;  // a fault inside the included movie names its own place
      }
      fail(node, attr, "cannot include '" + path + "': " + error.reason());
    }
    // The included movie's table also holds what it included itself, so nested includes arrive
    // here without further recursion. A clash is reported at the <include> element.
    for (const auto& [name, symbol] : included->symbols) {
      addSymbol(movie, symbol, node);
    }
  }

  void addSymbol(MovieData& movie, SymbolDataPtr symbol, pugi::xml_node where) const {
    // Two includes may bring in the same symbol by different routes: a includes b and c, and both
    // include d. The cache gives both the same d, so the pointers are equal and the repeat is
    // accepted. Equal names with different pointers are two definitions. `symbol` is copied and
    // not moved because it is compared afterwards.
    const auto [it, added] = movie.symbols.emplace(symbol->name, symbol);
    if (!added && it->second != symbol) {
      fail(where, "the symbol '" + symbol->name + "' is defined twice (also at " +
                      it->second->file + ":" + std::to_string(it->second->line) + ")");
    }
  }

  // ---- symbols -------------------------------------------------------------------------------

  SymbolData readSymbol(pugi::xml_node node) {
    checkAttributes(node, {"name", "class", "frames", "hit"});
    SymbolData symbol;
    symbol.name = requiredText(node, "name");
    // A missing `class` gives an empty string, since value() of a null pugixml attribute is "".
    symbol.className = node.attribute("class").value();
    // Kept in the symbol because checkReferences() may report a fault in it while another movie,
    // which included it, is being read.
    symbol.file = file_;
    symbol.line = doc_.lineOf(node);
    // Labels first: frames anywhere in the symbol may name them.
    for (const auto child : node.children("label")) {
      readLabel(child, symbol);
    }
    // Collects the highest frame the symbol mentions; it becomes the length when `frames` is not
    // given. Starting at 1 gives even an empty symbol one frame. A label on 10 and a place from 5
    // with a key on 30 give 30.
    int last = 1;
    for (const auto& [name, frame] : symbol.labels) {
      last = std::max(last, frame);
    }
    for (const auto child : node.children()) {
      if (child.type() != pugi::node_element) {
        continue;
      }
      const std::string_view name = child.name();
      if (name == "place") {
        symbol.places.push_back(readPlace(child, symbol));
        const auto& place = symbol.places.back();
        // An open-ended place has `to` at 0 here, which cannot raise the maximum, so only its
        // start and its keys count.
        last = std::max({last, place.from, place.to});
        if (!place.keys.empty()) {
          // readPlace() has sorted the keys, so the last one is the latest.
          last = std::max(last, place.keys.back().frame);
        }
      } else if (name == "at") {
        last = std::max(last, readAt(child, symbol));
      } else if (name != "label") {
        fail(child, "unknown element <" + std::string(name) + "> in <symbol>");
      }
    }
    finishFrames(node, symbol, last);
    // Looked up after the children are read, since it must name one of the places gathered there.
    if (const auto hit = node.attribute("hit")) {
      symbol.hitArea = hit.value();
      const bool found = std::any_of(symbol.places.begin(), symbol.places.end(),
                                     [&](const PlaceData& p) { return p.name == symbol.hitArea; });
      if (!found) {
        badValue(node, hit, "the name of one of the symbol's places");
      }
    }
    return symbol;
  }

  // Fixes the symbol's length and then the places that depend on it. A `frames` below the highest
  // frame in use is an error, not a cut; one above it makes the symbol longer. Without the
  // attribute, the length equals `last` and the first test cannot fail.
  void finishFrames(pugi::xml_node node, SymbolData& symbol, int last) const {
    const auto framesAttr = node.attribute("frames");
    symbol.frames = framesAttr ? whole(node, framesAttr, 1, kMaxFrames) : last;
    if (last > symbol.frames) {
      fail(node, framesAttr,
           "the symbol '" + symbol.name + "' has " + std::to_string(symbol.frames) +
               " frames but uses frame " + std::to_string(last));
    }
    std::int64_t placeFrames = 0;
    for (auto& place : symbol.places) {
      // Can only be settled once symbol.frames is known. The span test below then concerns places
      // with an explicit `to`, because `from` was counted in `last` and so cannot exceed the
      // length.
      if (place.to == 0) {
        place.to = symbol.frames;  // no `to`: the place stands to the end
      }
      if (place.to < place.from) {
        throw LoadError(file_, place.line,
                        "the place ends (frame " + std::to_string(place.to) +
                            ") before it starts (frame " + std::to_string(place.from) + ")");
      }
      // Both ends count, so frames 5 to 10 are 6. Twenty places of 100000 frames reach exactly
      // 2,000,000 and pass; one more fails. Testing inside the loop stops at the first place over
      // the limit and names its line.
      placeFrames += place.to - place.from + 1;
      if (placeFrames > kMaxPlaceFrames) {
        throw LoadError(file_, place.line,
                        "the symbol '" + symbol.name +
                            "' is too large: its places stand on more than 2000000 frames in all");
      }
    }
  }

  void readLabel(pugi::xml_node node, SymbolData& symbol) const {
    checkAttributes(node, {"name", "frame"});
    const std::string name = requiredText(node, "name");
    // frame() would read such a name as a number, and the label could never be reached.
    if (allDigits(name)) {
      badValue(node, node.attribute("name"), "a label that is not a number");
    }
    // Takes a number only, not another label, as the labels are still being gathered at this
    // point.
    const int frame = whole(node, required(node, "frame"), 1, kMaxFrames);
    if (!symbol.labels.emplace(name, frame).second) {
      fail(node, "the label '" + name + "' is defined twice");
    }
  }

  // Returns the frame it stands on.
  int readAt(pugi::xml_node node, SymbolData& symbol) const {
    checkAttributes(node, {"frame", "stop", "goto", "play", "sound", "group", "call", "arg"});
    const int at = frame(node, required(node, "frame"), symbol);
    // Gathers each verb the element carries and counts them at the end, so that none and several
    // are caught by one test: stop="true" together with goto="intro" gives two and fails.
    std::vector<FrameAction> verbs;
    if (const auto stop = node.attribute("stop")) {
      // stop="false" is an error, so an <at> that does nothing cannot pass unnoticed.
      if (std::string_view(stop.value()) != "true") {
        badValue(node, stop, "\"true\"");
      }
      verbs.push_back({FrameAction::Verb::Stop, {}, {}, {}});
    }
    for (const auto& [attrName, verb] : {std::pair{"goto", FrameAction::Verb::GotoAndStop},
                                         std::pair{"play", FrameAction::Verb::GotoAndPlay}}) {
      if (const auto attr = node.attribute(attrName)) {
        frame(node, attr, symbol);  // checks the target exists
        // The target is kept as trimmed text and not as the frame number that frame() returned, so
        // a label stays a label in the action.
        verbs.push_back({verb, std::string(trim(attr.value())), {}, {}});
      }
    }
    if (node.attribute("sound")) {
      verbs.push_back({FrameAction::Verb::Sound,
                       requiredText(node, "sound"),
                       node.attribute("group").value(),
                       {}});
    } else if (const auto group = node.attribute("group")) {
      fail(node, group, "'group' belongs to a sound");
    }
    if (node.attribute("call")) {
      verbs.push_back(
          {FrameAction::Verb::Call, requiredText(node, "call"), {}, node.attribute("arg").value()});
    } else if (const auto arg = node.attribute("arg")) {
      fail(node, arg, "'arg' belongs to a call");
    }
    if (verbs.size() != 1) {
      fail(node, "an <at> holds exactly one of stop, goto, play, sound and call");
    }
    // Several <at> elements may stand on one frame; their actions are kept in file order.
    symbol.scripts[at].push_back(std::move(verbs.front()));
    return at;
  }

  // ---- places --------------------------------------------------------------------------------

  PlaceData readPlace(pugi::xml_node node, const SymbolData& symbol) const {
    PlaceData place;
    place.line = doc_.lineOf(node);
    place.name = node.attribute("name").value();
    // Also checks the attributes of the whole <place>, as the allowed set depends on the kind of
    // content.
    place.content = readContent(node);
    // `from` and `to` must be set before the keys are read, because readKey() tests each key
    // against them. A missing `to` stays 0 until finishFrames() replaces it with the symbol's last
    // frame.
    place.from = node.attribute("from") ? frame(node, node.attribute("from"), symbol) : 1;
    place.to = node.attribute("to") ? frame(node, node.attribute("to"), symbol) : 0;
    if (const auto origin = node.attribute("origin")) {
      std::tie(place.originX, place.originY) = pair(node, origin, false);
    }
    // The place's own attributes are stored in the same form as a key, standing on its first
    // frame. It is kept apart from `keys`, so the test for duplicates below does not include it.
    place.initial = readProperties(node);
    place.initial.frame = place.from;
    place.visible = boolean(node, "visible", true);
    place.mouseEnabled = boolean(node, "mouse", true);
    place.mouseChildren = boolean(node, "children", true);
    if (const auto blend = node.attribute("blend")) {
      const std::string_view value = blend.value();
      if (value != "add" && value != "normal") {
        badValue(node, blend, "\"add\" or \"normal\"");
      }
      place.blend = value == "add" ? BlendMode::Add : BlendMode::Normal;
    }
    for (const auto child : node.children()) {
      if (child.type() != pugi::node_element) {
        continue;
      }
      if (std::string_view(child.name()) != "key") {
        fail(child, "unknown element <" + std::string(child.name()) + "> in <place>");
      }
      place.keys.push_back(readKey(child, symbol, place));
    }
    // Keys may be written in any order in the file. Sorting puts equal frames next to each other,
    // so comparing neighbours finds each duplicate, and it lets readSymbol() take the last key as
    // the latest.
    std::stable_sort(place.keys.begin(), place.keys.end(),
                     [](const KeyData& a, const KeyData& b) { return a.frame < b.frame; });
    for (std::size_t i = 1; i < place.keys.size(); ++i) {
      if (place.keys[i].frame == place.keys[i - 1].frame) {
        fail(node, "two keys on frame " + std::to_string(place.keys[i].frame));
      }
    }
    return place;
  }

  // Shared by places and keys. A property that is not written stays empty, which keeps "not given"
  // apart from a given 0.
  KeyData readProperties(pugi::xml_node node) const {
    KeyData key;
    key.x = optionalNumber(node, "x");
    key.y = optionalNumber(node, "y");
    // `scale` sets both axes first and the single-axis attributes then replace their own:
    // scale="2" scaleY="3" gives 2 and 3. Reading them in the other order would lose the 3.
    key.scaleX = key.scaleY = optionalNumber(node, "scale");
    if (const auto sx = optionalNumber(node, "scaleX")) {
      key.scaleX = sx;
    }
    if (const auto sy = optionalNumber(node, "scaleY")) {
      key.scaleY = sy;
    }
    key.rotation = optionalNumber(node, "rotation");
    key.alpha = optionalNumber(node, "alpha");
    if (key.alpha && (*key.alpha < 0 || *key.alpha > 1)) {
      badValue(node, node.attribute("alpha"), "a number from 0 to 1");
    }
    return key;
  }

  KeyData readKey(pugi::xml_node node, const SymbolData& symbol, const PlaceData& place) const {
    checkAttributes(node, kKeyAttributes);
    const auto frameAttr = required(node, "frame");
    KeyData key = readProperties(node);
    key.frame = frame(node, frameAttr, symbol);
    // With an open-ended place only the lower bound can be tested. A later key is accepted and
    // lengthens the symbol through `last` in readSymbol(), unless `frames` forbids it.
    if (key.frame < place.from || (place.to != 0 && key.frame > place.to)) {
      badValue(node, frameAttr, "a frame within the place's own span");
    }
    if (const auto ease = node.attribute("ease")) {
      const auto* found = std::find_if(std::begin(kEases), std::end(kEases),
                                       [&](const EaseName& e) { return e.name == ease.value(); });
      if (found == std::end(kEases)) {
        badValue(node, ease, "an ease such as linear, quad-in, sine-in-out or circ-out");
      }
      key.ease = found->ease;
    }
    return key;
  }

  PlacedContent readContent(pugi::xml_node node) const {
    const char* kinds[] = {"symbol", "image", "images", "shape", "text"};
    // Listing what is present catches both a place without content and one with two kinds, such as
    // an image and a text.
    std::vector<const char*> present;
    for (const char* kind : kinds) {
      if (node.attribute(kind)) {
        present.push_back(kind);
      }
    }
    if (present.size() != 1) {
      fail(node, "a <place> holds exactly one of symbol, image, images, shape and text");
    }
    const std::string_view kind = present.front();
    if (kind == "symbol") {
      checkAttributes(node, kCommonPlace, {"symbol"});
      return SymbolRef{requiredText(node, "symbol")};
    }
    if (kind == "image") {
      checkAttributes(node, kCommonPlace, {"image", "size"});
      // `size` is required for an image, so the movie can be read without opening the picture.
      const auto [w, h] = pair(node, required(node, "size"), true);
      return ImageRef{assetPath(node, node.attribute("image")), w, h};
    }
    if (kind == "images") {
      return readSequence(node);
    }
    if (kind == "shape") {
      return readShape(node);
    }
    return readText(node);
  }

  ImageSequenceRef readSequence(pugi::xml_node node) const {
    checkAttributes(node, kCommonPlace, {"images", "count", "size"});
    const auto attr = node.attribute("images");
    const std::string pattern = assetPath(node, attr);
    // The three tests together leave exactly one '%', the one that starts "%02d". "a/%02d%.png"
    // fails on the later sign and "50%/%02d.png" on the earlier one, since the first '%' is then
    // not the mark.
    const auto mark = pattern.find("%02d");
    if (mark == std::string::npos || pattern.find('%', mark + 1) != std::string::npos ||
        pattern.find('%') != mark) {
      badValue(node, attr, "a path holding %02d once, and no other %");
    }
    const int count = whole(node, required(node, "count"), 1, kMaxSequence);
    const auto [w, h] = pair(node, required(node, "size"), true);
    return {pattern, count, w, h};
  }

  ShapeData readShape(pugi::xml_node node) const {
    checkAttributes(node, kCommonPlace, {"shape", "size", "d", "fill", "fillAlpha", "rule"});
    ShapeData shape;
    const auto kind = node.attribute("shape");
    const std::string_view value = kind.value();
    if (value == "box") {
      const auto [w, h] = pair(node, required(node, "size"), true);
      shape.path = boxPath(w, h);
    } else if (value == "path") {
      shape.path = readPath(node, required(node, "d"));
    } else {
      badValue(node, kind, "\"box\" or \"path\"");
    }
    // Attributes left out keep the defaults of ShapeData; the same holds for `fillAlpha` and
    // `rule`.
    if (const auto fill = node.attribute("fill")) {
      shape.fill = colour(node, fill);
    }
    if (const auto alpha = optionalNumber(node, "fillAlpha")) {
      if (*alpha < 0 || *alpha > 1) {
        badValue(node, node.attribute("fillAlpha"), "a number from 0 to 1");
      }
      shape.fillAlpha = *alpha;
    }
    if (const auto rule = node.attribute("rule")) {
      const std::string_view r = rule.value();
      if (r != "evenodd" && r != "nonzero") {
        badValue(node, rule, "\"evenodd\" or \"nonzero\"");
      }
      shape.rule = r == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
    }
    return shape;
  }

  // "M x y L x y Q x1 y1 x y C x1 y1 x2 y2 x y Z"; a verb's numbers may repeat for more segments.
  std::vector<PathCommand> readPath(pugi::xml_node node, pugi::xml_attribute attr) const {
    std::vector<PathCommand> path;
    char verb = 0;
    std::vector<float> numbers;
    // Turns the numbers gathered since the last verb into commands. It runs when the next verb
    // appears and once more after the loop, since the last verb has none after it. Before the
    // first verb there is nothing to do.
    const auto flush = [&] {
      if (verb == 0) {
        return;
      }
      const std::size_t arity = verb == 'M' || verb == 'L' ? 2
                                : verb == 'Q'              ? 4
                                : verb == 'C'              ? 6
                                                           : 0;
      // Z takes no numbers; the others need at least one whole set. Q with 8 numbers gives two
      // curves, with 6 it is an error.
      if (arity == 0 ? !numbers.empty() : numbers.empty() || numbers.size() % arity != 0) {
        badValue(node, attr, std::string("whole sets of numbers after ") + verb);
      }
      if (arity == 0) {
        path.push_back({verb, {}});
      }
      for (std::size_t i = 0; arity != 0 && i < numbers.size(); i += arity) {
        // "M 0 0 10 0 10 10 Z" becomes M 0 0, L 10 0, L 10 10 and Z.
        const char v = verb == 'M' && i > 0 ? 'L' : verb;  // further pairs after M draw lines
        path.push_back({v,
                        {numbers.begin() + static_cast<std::ptrdiff_t>(i),
                         numbers.begin() + static_cast<std::ptrdiff_t>(i + arity)}});
      }
      numbers.clear();
    };
    for (const auto word : words(attr.value())) {
      if (word.size() == 1 && std::string_view("MLQCZ").find(word[0]) != std::string_view::npos) {
        // The previous verb must be flushed before `verb` is replaced, as its numbers are stored
        // under the old one. It also fills `path`, on which the next test depends: only the very
        // first verb still sees it empty.
        flush();
        verb = word[0];
        if (path.empty() && verb != 'M') {
          badValue(node, attr, "a path that starts with M");
        }
        continue;
      }
      const auto n = toFloat(word);
      // Verbs must stand apart from numbers: "M0 0" gives the word "M0", which is neither a verb
      // nor a number. A number ahead of the first verb is refused as well.
      if (!n || verb == 0) {
        badValue(node, attr, "path verbs M, L, Q, C, Z and numbers, spaced apart");
      }
      numbers.push_back(*n);
    }
    flush();
    if (path.empty()) {
      badValue(node, attr, "a path");
    }
    return path;
  }

  // The text itself may be empty; the box size may not be left out. Unless written otherwise, text
  // wraps and is neither bold nor italic.
  TextData readText(pugi::xml_node node) const {
    checkAttributes(node, kCommonPlace,
                    {"text", "size", "font", "fontSize", "color", "align", "leading", "italic",
                     "bold", "wrap"});
    TextData text;
    text.text = node.attribute("text").value();
    std::tie(text.width, text.height) = pair(node, required(node, "size"), true);
    text.font = node.attribute("font").value();
    if (const auto size = optionalNumber(node, "fontSize")) {
      if (*size <= 0) {
        badValue(node, node.attribute("fontSize"), "a positive number");
      }
      text.fontSize = *size;
    }
    if (const auto color = node.attribute("color")) {
      text.color = colour(node, color);
    }
    if (const auto align = node.attribute("align")) {
      const std::string_view a = align.value();
      if (a != "left" && a != "center" && a != "right") {
        badValue(node, align, "left, center or right");
      }
      text.align = a == "left"     ? TextAlign::Left
                   : a == "center" ? TextAlign::Center
                                   : TextAlign::Right;
    }
    text.leading = optionalNumber(node, "leading").value_or(0);
    text.italic = boolean(node, "italic", false);
    text.bold = boolean(node, "bold", false);
    text.wrap = boolean(node, "wrap", true);
    return text;
  }

  // ---- references ----------------------------------------------------------------------------

  // Every placed symbol exists, and none contains itself through any chain of places.
  void checkReferences(const MovieData& movie) const {
    // Runs over all symbols before the walk below, so that visit() can use at() without meeting a
    // missing name. Included movies passed the same check in their own read, so they cannot rely
    // on symbols that only the including file defines.
    for (const auto& [name, symbol] : movie.symbols) {
      for (const auto& place : symbol->places) {
        if (const auto* ref = std::get_if<SymbolRef>(&place.content);
            ref && !movie.symbols.contains(ref->symbol)) {
          throw LoadError(symbol->file, place.line, "unknown symbol '" + ref->symbol + "'");
        }
      }
    }
    // Shared by all the walks, so a symbol placed in many others is expanded once.
    std::set<std::string> done;
    for (const auto& [name, symbol] : movie.symbols) {
      std::vector<std::string> chain;
      visit(movie, *symbol, chain, done);
    }
  }

  // Walks depth first through placed symbols. `chain` holds the path from the starting symbol to
  // this one, and `done` the symbols whose whole subtree has been walked without finding a cycle.
  void visit(const MovieData& movie, const SymbolData& symbol, std::vector<std::string>& chain,
             std::set<std::string>& done) const {
    if (done.contains(symbol.name)) {
      return;
    }
    chain.push_back(symbol.name);
    for (const auto& place : symbol.places) {
      const auto* ref = std::get_if<SymbolRef>(&place.content);
      if (ref == nullptr) {
        continue;
      }
      // Meeting a name already on the chain means a cycle. If a places b and b places a, the chain
      // is a, b and the message reads "a -> b -> a"; the report starts at the repeated symbol,
      // leaving out what led to it.
      if (std::find(chain.begin(), chain.end(), ref->symbol) != chain.end()) {
        std::string path;
        for (auto it = std::find(chain.begin(), chain.end(), ref->symbol); it != chain.end();
             ++it) {
          path += *it + " -> ";
        }
        throw LoadError(symbol.file, place.line,
                        "the symbol '" + ref->symbol + "' contains itself: " + path + ref->symbol);
      }
      if (chain.size() >= kMaxNesting) {
        throw LoadError(symbol.file, place.line,
                        "symbols nest more than " + std::to_string(kMaxNesting) + " deep");
      }
      visit(movie, *movie.symbols.at(ref->symbol), chain, done);
    }
    // Without this, a symbol placed twice side by side would still be on the chain the second time
    // and be taken for a cycle.
    chain.pop_back();
    done.insert(symbol.name);
  }

  MovieLoader& loader_;
  // The pugixml nodes and the text views used while reading point into this document.
  const XmlDocument& doc_;
  std::string file_;
  std::vector<std::string>& stack_;
};

MovieLoader::MovieLoader(AssetPaths paths) : paths_(std::move(paths)) {}

MovieDataPtr MovieLoader::load(std::string_view relative) {
  const auto normal = AssetPaths::normalise(relative);
  if (!normal) {
    throw LoadError(std::string(relative), 0, "the path leads outside the assets folder");
  }
  std::vector<std::string> stack;
  return loadIncluded(*normal, stack);
}

MovieDataPtr MovieLoader::loadIncluded(const std::string& relative,
                                       std::vector<std::string>& stack) {
  // Returning the same object for the same path is what lets addSymbol() accept a symbol that
  // arrives by two includes.
  if (const auto cached = cache_.find(relative); cached != cache_.end()) {
    return cached->second;
  }
  const auto bytes = paths_.read(relative, kMaxMovieBytes);
  const auto doc = XmlDocument::parse(bytes, relative);
  // Pushed before reading so that the file's includes can see it. If the read throws, the pop and
  // the cache entry are skipped: a failed file is read afresh next time, and the leftover entry is
  // not consulted again, as readInclude() always throws on.
  stack.push_back(relative);
  auto movie = Reader(*this, doc, stack).read();
  stack.pop_back();
  // The document ends with this call while the movie lives on, so the movie must hold copies of
  // its strings and no views into the document.
  cache_.emplace(relative, movie);
  return movie;
}

MovieDataPtr MovieLoader::parse(std::string_view text, std::string_view relative) {
  // The name serves for error messages and the include stack. One that cannot be normalised is
  // used as given, since no file is opened under it.
  const std::string name = AssetPaths::normalise(relative).value_or(std::string(relative));
  const auto doc = XmlDocument::parse(text, name);
  // Starts with the text's own name, so an include of that name is reported as a cycle. The result
  // is not cached, though the files it includes are.
  std::vector<std::string> stack{name};
  return Reader(*this, doc, stack).read();
}

}  // namespace umbrakor::runtime
