#pragma once
// A small, namespace-aware path query over pugixml trees: what the game's documents need of
// XPath and no more.
//
// A path is steps separated by "/", each `[prefix:]name` or `*`, optionally followed by filters
// `[@attr='value']` (attribute equals the text) or `[@attr]` (attribute present). Prefixes are
// bound by the caller, not by the document, so "perf:fps" finds an `fps` in that URI whatever
// prefix the document chose. An unprefixed step matches elements in no namespace; `*` matches
// any element in any namespace. Steps go down one level each, from the node given to `select`.
//
//   XmlPath path("config/p:fps", {{"p", slowUri}});
//   pugi::xml_node fps = path.first(doc.root().parent());

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace umbrakor::runtime {

class XmlPath {
 public:
  using Prefixes = std::map<std::string, std::string, std::less<>>;

  /// Throws std::invalid_argument for a malformed path or an unbound prefix.
  explicit XmlPath(std::string_view path, const Prefixes& prefixes = {});

  /// Every element the path reaches from `from`, in document order.
  [[nodiscard]] std::vector<pugi::xml_node> select(pugi::xml_node from) const;
  /// The first of them, or an empty node.
  [[nodiscard]] pugi::xml_node first(pugi::xml_node from) const;

 private:
  struct Filter {
    std::string attr;
    std::optional<std::string> value;  ///< absent: the attribute only has to exist
  };
  struct Step {
    std::string local;  ///< "*" for any element
    std::string uri;
    std::vector<Filter> filters;
  };
  [[nodiscard]] static bool matches(pugi::xml_node node, const Step& step);
  std::vector<Step> steps_;
};

}  // namespace umbrakor::runtime
