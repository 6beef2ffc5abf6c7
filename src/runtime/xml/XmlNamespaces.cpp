/*
 * Resolves namespaces on demand: is compares an element's local name and then the URI its prefix
 * has in scope, and child, children and childrenWhere filter direct children through it. Nothing
 * is cached, so a lookup may climb from the node to the root. URI views point at a constant or
 * into the tree's attribute values, so they must not outlive the tree.
 */
#include "runtime/xml/XmlNamespaces.h"

#include <string>

namespace umbrakor::runtime::xml {

namespace {

constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";

bool isDeclaration(std::string_view name) { return name == "xmlns" || name.starts_with("xmlns:"); }

}  // namespace

std::string_view localName(std::string_view qualified) {
  const auto colon = qualified.find(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

std::string_view prefixOf(std::string_view qualified) {
  const auto colon = qualified.find(':');
  return colon == std::string_view::npos ? std::string_view{} : qualified.substr(0, colon);
}

std::string_view lookupNamespace(pugi::xml_node node, std::string_view prefix) {
  // The namespaces standard binds this prefix itself, so documents may use it undeclared.
  if (prefix == "xml") {
    return kXmlUri;
  }
  const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
  // Walking outwards from the node lets the nearest declaration win, so an inner xmlns:p hides an
  // outer one.
  for (auto n = node; n; n = n.parent()) {
    if (n.type() != pugi::node_element) {
      continue;
    }
    if (const auto decl = n.attribute(declaration.c_str())) {
      return decl.value();  // xmlns="" undeclares the default: the empty URI
    }
  }
  return {};
}

std::string_view namespaceOf(pugi::xml_node element) {
  return lookupNamespace(element, prefixOf(element.name()));
}

// The name is compared before the URI because namespaceOf may have to walk through the ancestors.
bool is(pugi::xml_node element, std::string_view local, std::string_view uri) {
  return element.type() == pugi::node_element && localName(element.name()) == local &&
         namespaceOf(element) == uri;
}

pugi::xml_node child(pugi::xml_node parent, std::string_view local, std::string_view uri) {
  for (auto c : parent.children()) {
    if (is(c, local, uri)) {
      return c;
    }
  }
  return {};
}

std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local,
                                     std::string_view uri) {
  std::vector<pugi::xml_node> found;
  for (auto c : parent.children()) {
    if (is(c, local, uri)) {
      found.push_back(c);
    }
  }
  return found;
}

std::vector<pugi::xml_node> childrenWhere(pugi::xml_node parent, std::string_view local,
                                          std::string_view uri, std::string_view attr,
                                          std::string_view value) {
  std::vector<pugi::xml_node> found;
  for (auto c : parent.children()) {
    if (!is(c, local, uri)) {
      continue;
    }
    const auto a = attribute(c, attr);
    // The test on a matters: pugixml reads a missing attribute as "", which would match an empty
    // value.
    if (a && value == a.value()) {
      found.push_back(c);
    }
  }
  return found;
}

pugi::xml_attribute attribute(pugi::xml_node element, std::string_view local,
                              std::string_view uri) {
  for (auto a : element.attributes()) {
    const std::string_view name = a.name();
    // A declaration such as xmlns:item has the local name item and would otherwise answer a query
    // for that name.
    if (isDeclaration(name) || localName(name) != local) {
      continue;
    }
    // Unprefixed attributes are in no namespace, whatever the default namespace is.
    const std::string_view prefix = prefixOf(name);
    // The lookup starts at the element itself, so a prefix declared on the same tag as the
    // attribute is found.
    const std::string_view at =
        prefix.empty() ? std::string_view{} : lookupNamespace(element, prefix);
    if (at == uri) {
      return a;
    }
  }
  return {};
}

}  // namespace umbrakor::runtime::xml
