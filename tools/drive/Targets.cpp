/*
 * Turns the target words of a script into points and display objects. parseTarget() only reads the
 * text; findByPath() then looks the name up in the live tree, and pressPoint() asks the stage's
 * own hit test where a press would land on the object. The answers hold only for the current
 * frame's layout, so ask again after the display moves.
 */
#include "Targets.h"

#include <charconv>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

namespace umbrakor::drive {

namespace {

// Empty names are dropped, so "/racks//d3/" gives racks and d3.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto end = slash == std::string::npos ? path.size() : slash;
    if (end > start) names.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return names;
}

// Both halves must be whole numbers or decimals with nothing left over: "12,-3.5" is read, while
// "1,2,3" fails because "2,3" is no number.
std::optional<runtime::Point> parsePair(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto x = parseNumber(text.substr(0, comma));
  const auto y = parseNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return runtime::Point{static_cast<float>(*x), static_cast<float>(*y)};
}

// Whether `names[0 .. count)` appear, in order, among the ancestors of `object`.
bool ancestorsMatch(const runtime::DisplayObject& object, const std::vector<std::string>& names,
                    std::size_t count) {
  const runtime::DisplayObject* at = object.parent();
  // Matches from the last name outward, passing over ancestors with other names. For a/b/d3 the
  // walk up from d3 must meet b first and then a.
  std::size_t want = count;
  while (want > 0 && at != nullptr) {
    if (at->name() == names[want - 1]) --want;
    at = at->parent();
  }
  return want == 0;
}

// Depth-first from the top of the drawing order: the last child is the topmost.
std::shared_ptr<runtime::DisplayObject> search(const runtime::DisplayObjectContainer& container,
                                               const std::vector<std::string>& names) {
  const auto& children = container.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const auto& child = *it;
    // Descendants are searched before the container itself, so when both match, the inner object
    // wins.
    if (const auto* inner = dynamic_cast<const runtime::DisplayObjectContainer*>(child.get())) {
      if (auto found = search(*inner, names)) return found;
    }
    if (child->name() == names.back() && ancestorsMatch(*child, names, names.size() - 1)) {
      return child;
    }
  }
  return nullptr;
}

// A hit on a descendant counts as a hit on the object, since the stage reports the innermost
// target it found, not the container asked about.
bool hitsObject(runtime::Stage& stage, const runtime::DisplayObject& object, runtime::Point p) {
  const auto target = stage.hitTarget(p);
  if (!target) return false;
  if (target.get() == &object) return true;
  const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object);
  return container != nullptr && container->contains(*target);
}

}  // namespace

std::optional<double> parseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The end check refuses trailing text such as "3px"; from_chars itself refuses leading blanks
  // and a plus sign.
  if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<TargetSpec> parseTarget(const std::string& word) {
  if (word.empty()) return std::nullopt;
  TargetSpec spec;
  // A pair is tried first, so "10,20" is a point and never a name. "door+5,-3" gives path door and
  // offset (5, -3); a malformed offset rejects the whole word.
  if (auto point = parsePair(word)) {
    spec.design = point;
    return spec;
  }
  const auto plus = word.find('+');
  spec.path = word.substr(0, plus);
  if (plus != std::string::npos) {
    const auto offset = parsePair(word.substr(plus + 1));
    if (!offset) return std::nullopt;
    spec.offset = *offset;
  }
  if (splitPath(spec.path).empty()) return std::nullopt;
  return spec;
}

std::shared_ptr<runtime::DisplayObject> findByPath(runtime::Stage& stage, const std::string& path) {
  const auto names = splitPath(path);
  if (names.empty()) return nullptr;
  return search(stage, names);
}

runtime::Point designToRoot(runtime::Stage& stage, runtime::Point design) {
  if (stage.numChildren() == 0) return design;
  return stage.getChildAt(0)->localToGlobal(design);
}

std::optional<runtime::Point> pressPoint(runtime::Stage& stage,
                                         const runtime::DisplayObject& object) {
  if (object.stage() == nullptr) return std::nullopt;
  const runtime::Point origin = object.localToGlobal({0, 0});
  if (hitsObject(stage, object, origin)) return origin;
  const runtime::Rectangle box = object.getBounds(nullptr);
  if (box.empty()) return std::nullopt;
  // Centre first, then ever finer grids, so a small or holed object is still found.
  const runtime::Point centre{box.x + box.width / 2, box.y + box.height / 2};
  if (hitsObject(stage, object, centre)) return centre;
  for (int cells : {4, 8, 16, 32}) {
    for (int j = 0; j < cells; ++j) {
      for (int i = 0; i < cells; ++i) {
        // Samples lie at cell centres: a box from 0, 100 wide, with 4 cells is tried at x = 12.5,
        // 37.5, 62.5 and 87.5. An object that is fully covered costs all 1360 grid tests.
        const runtime::Point p{
            box.x + box.width * (static_cast<float>(i) + 0.5F) / static_cast<float>(cells),
            box.y + box.height * (static_cast<float>(j) + 0.5F) / static_cast<float>(cells)};
        if (hitsObject(stage, object, p)) return p;
      }
    }
  }
  return std::nullopt;
}

bool shown(const runtime::DisplayObject& object) {
  // Checked first because a detached object can still have every visible flag set.
  if (object.stage() == nullptr) return false;
  for (const runtime::DisplayObject* at = &object; at != nullptr; at = at->parent()) {
    if (!at->visible()) return false;
  }
  return true;
}

}  // namespace umbrakor::drive
