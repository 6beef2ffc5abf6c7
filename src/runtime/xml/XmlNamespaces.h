#pragma once
// Namespace-aware matching of pugixml elements and attributes.
//
// pugixml keeps "prefix:name" as one string and resolves nothing. These helpers find the URI a
// prefix is bound to by walking the `xmlns` declarations up the tree, so a document may pick any
// prefix for a namespace (or make it the default one) and still match. An empty URI means "in no
// namespace": an unprefixed element outside any default declaration, or an unprefixed attribute.

#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace umbrakor::runtime::xml {

/// The part of a qualified name after the colon, or the whole name.
[[nodiscard]] std::string_view localName(std::string_view qualified);
[[nodiscard]] std::string_view prefixOf(std::string_view qualified);

/// The URI bound to `prefix` at `node` ("" for the default namespace); empty when unbound.
[[nodiscard]] std::string_view lookupNamespace(pugi::xml_node node, std::string_view prefix);
/// The URI of an element's own name.
[[nodiscard]] std::string_view namespaceOf(pugi::xml_node element);

/// True when `element` has this local name in this namespace.
[[nodiscard]] bool is(pugi::xml_node element, std::string_view local, std::string_view uri = {});

/// The first child element with this local name in this namespace; empty when none.
[[nodiscard]] pugi::xml_node child(pugi::xml_node parent, std::string_view local,
                                   std::string_view uri = {});
/// Every such child, in document order.
[[nodiscard]] std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local,
                                                   std::string_view uri = {});
/// The children with this name whose attribute `attr` (no namespace) equals `value` exactly.
[[nodiscard]] std::vector<pugi::xml_node> childrenWhere(pugi::xml_node parent,
                                                        std::string_view local,
                                                        std::string_view uri, std::string_view attr,
                                                        std::string_view value);

/// The attribute with this local name in this namespace ("" = unprefixed); empty when none.
/// `xmlns` declarations are never returned.
[[nodiscard]] pugi::xml_attribute attribute(pugi::xml_node element, std::string_view local,
                                            std::string_view uri = {});

}  // namespace umbrakor::runtime::xml
