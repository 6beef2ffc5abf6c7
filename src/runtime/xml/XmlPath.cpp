/*
 * Compiles a path once into steps, then evaluates it by replacing a set of nodes with their
 * matching children, step after step. The constructor scans left to right with a single index and
 * resolves each prefix to its URI on the way, so select needs no prefix map later. Syntax errors
 * and unbound prefixes therefore surface at construction, before any document is touched.
 */
#include "runtime/xml/XmlPath.h"

#include <stdexcept>

#include "runtime/xml/XmlNamespaces.h"

namespace umbrakor::runtime {

namespace {

[[noreturn]] void malformed(std::string_view path, const std::string& why) {
  throw std::invalid_argument("XML path '" + std::string(path) + "': " + why);
}

// These delimiters end a name. A colon and a star are let through, so p:fps and * are each read as
// one name.
bool nameChar(char c) {
  return c != '/' && c != '[' && c != ']' && c != '@' && c != '=' && c != '\'' && c != '"' &&
         c != ' ';
}

}  // namespace

// Each round reads one step with its filters. For "a/p:b[@id='3']" the first step is a with no
// URI, the second is b with the URI bound to p and one filter, id equal to 3.
XmlPath::XmlPath(std::string_view path, const Prefixes& prefixes) {
  std::size_t i = 0;
  while (true) {
    Step step;
    const std::size_t nameStart = i;
    while (i < path.size() && nameChar(path[i])) {
      ++i;
    }
    const std::string_view qualified = path.substr(nameStart, i - nameStart);
    // A slash starts another round, so this catches a trailing slash as well as an empty path, a
    // leading slash and "//".
    if (qualified.empty()) {
      malformed(path, "an empty step");
    }
    step.local = std::string(xml::localName(qualified));
    if (const auto prefix = xml::prefixOf(qualified); !prefix.empty()) {
      const auto bound = prefixes.find(prefix);
      if (bound == prefixes.end()) {
        malformed(path, "the prefix '" + std::string(prefix) + "' is not bound");
      }
      step.uri = bound->second;
    }
    while (i < path.size() && path[i] == '[') {
      if (++i >= path.size() || path[i] != '@') {
        malformed(path, "a filter must start with '@'");
      }
      const std::size_t attrStart = ++i;
      while (i < path.size() && nameChar(path[i])) {
        ++i;
      }
      Filter filter{std::string(path.substr(attrStart, i - attrStart)), std::nullopt};
      if (filter.attr.empty()) {
        malformed(path, "a filter names no attribute");
      }
      if (i < path.size() && path[i] == '=') {
        // The null character stands for a path that ends right after '='; it is no quote, so the
        // error below is raised.
        const char quote = ++i < path.size() ? path[i] : '\0';
        const std::size_t close =
            (quote == '\'' || quote == '"') ? path.find(quote, i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
          malformed(path, "a filter's value must be quoted");
        }
        // The value runs to the matching quote and is taken as it stands, so it may hold ']', '/'
        // or the other kind of quote.
        filter.value = std::string(path.substr(i + 1, close - i - 1));
        i = close + 1;
      }
      if (i >= path.size() || path[i] != ']') {
        malformed(path, "a filter must end with ']'");
      }
      ++i;
      step.filters.push_back(std::move(filter));
    }
    steps_.push_back(std::move(step));
    if (i == path.size()) {
      break;
    }
    if (path[i] != '/') {
      malformed(path, std::string("unexpected '") + path[i] + "'");
    }
    ++i;
  }
}

bool XmlPath::matches(pugi::xml_node node, const Step& step) {
  if (node.type() != pugi::node_element) {
    return false;
  }
  // A star skips the test of name and namespace, but the filters still apply.
  if (step.local != "*" && !xml::is(node, step.local, step.uri)) {
    return false;
  }
  for (const auto& filter : step.filters) {
    const auto a = xml::attribute(node, filter.attr);
    if (!a || (filter.value && *filter.value != a.value())) {
      return false;
    }
  }
  return true;
}

// A node has one parent, so no element is collected twice, and extending an ordered set child by
// child keeps document order.
std::vector<pugi::xml_node> XmlPath::select(pugi::xml_node from) const {
  std::vector<pugi::xml_node> current{from};
  for (const auto& step : steps_) {
    std::vector<pugi::xml_node> next;
    for (const auto node : current) {
      for (const auto c : node.children()) {
        if (matches(c, step)) {
          next.push_back(c);
        }
      }
    }
    current = std::move(next);
  }
  return current;
}

// Runs the whole selection before taking its head, so it costs as much as select.
pugi::xml_node XmlPath::first(pugi::xml_node from) const {
  const auto all = select(from);
  return all.empty() ? pugi::xml_node{} : all.front();
}

}  // namespace umbrakor::runtime
