/*
 * Looks up elements and attributes by namespace URI and local name in one small document, first
 * with the xml helpers and then with XmlPath expressions. The fixture parses the document afresh
 * for each test, and the nodes are handles into it, valid only while it lives. A lookup without a
 * match gives an empty node, whose attributes read as empty strings, so a wrong miss shows up as a
 * failed comparison and not as a crash.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/xml/XmlDocument.h"
#include "runtime/xml/XmlNamespaces.h"
#include "runtime/xml/XmlPath.h"

namespace umbrakor::runtime {
namespace {

constexpr std::string_view kSlow = "urn:umbrakor:slow";
constexpr std::string_view kFast = "urn:umbrakor:fast";

// The same two namespaces under different prefixes, a default namespace and a redeclaration.
const char* const kConfig = R"(<data xmlns:s="urn:umbrakor:slow" xmlns:f="urn:umbrakor:fast">
  <config>
    <s:fps min="20" max="25"/>
    <f:fps min="30" max="60"/>
    <fps min="1" max="1"/>
    <group xmlns:s="urn:umbrakor:fast">
      <s:fps min="40" max="50"/>
    </group>
    <styled xmlns="urn:umbrakor:slow" plain="p" s:tagged="t">
      <fps min="5"/>
      <inner xmlns=""><fps min="6"/></inner>
    </styled>
  </config>
  <load>
    <element name="door" type="char"/>
    <element name="lamp"/>
    <element name="door" ext="webp"/>
    <s:element name="door"/>
  </load>
</data>)";

class XmlQuery : public ::testing::Test {
 protected:
  // Must stay declared before config, which is read from it while the members are initialised in
  // order.
  XmlDocument doc = XmlDocument::parse(std::string_view(kConfig), "config.xml");
  pugi::xml_node config = doc.root().child("config");
};

TEST_F(XmlQuery, ElementsMatchByUriWhateverThePrefix) {
  // Each fps has a min of its own, so the value tells which element was matched.
  EXPECT_STREQ(xml::child(config, "fps", kSlow).attribute("min").value(), "20");
  EXPECT_STREQ(xml::child(config, "fps", kFast).attribute("min").value(), "30");
  // Leaving out the URI means "in no namespace", not "in any": the prefixed elements come first in
  // the document and must be passed over.
  EXPECT_STREQ(xml::child(config, "fps").attribute("min").value(), "1");
  // Inside <group> the prefix "s" is rebound to the fast namespace.
  const auto group = config.child("group");
  // The URI in force at the element decides, not the prefix as spelled.
  EXPECT_FALSE(xml::child(group, "fps", kSlow));
  EXPECT_STREQ(xml::child(group, "fps", kFast).attribute("min").value(), "40");
  // Direct children only: the fast fps inside <group> is not counted.
  EXPECT_EQ(xml::children(config, "fps", kFast).size(), 1U);
}

TEST_F(XmlQuery, DefaultNamespaceAppliesToElementsNotAttributes) {
  const auto styled = xml::child(config, "styled", kSlow);
  ASSERT_TRUE(styled);
  // The xmlns on <styled> already applies to that element itself, so it cannot be found without
  // the URI.
  EXPECT_FALSE(xml::child(config, "styled"));
  EXPECT_STREQ(xml::child(styled, "fps", kSlow).attribute("min").value(), "5");
  // xmlns="" takes the default away again.
  EXPECT_STREQ(xml::child(xml::child(styled, "inner"), "fps").attribute("min").value(), "6");
  EXPECT_STREQ(xml::attribute(styled, "plain").value(), "p");
  // An attribute without a prefix is in no namespace, even on an element whose default namespace
  // is the slow one.
  EXPECT_FALSE(xml::attribute(styled, "plain", kSlow));
  EXPECT_STREQ(xml::attribute(styled, "tagged", kSlow).value(), "t");
  EXPECT_FALSE(xml::attribute(styled, "tagged"));
  EXPECT_FALSE(xml::attribute(doc.root(), "s", {}));  // declarations are not attributes
}

TEST_F(XmlQuery, ChildrenFilteredByAttributeValue) {
  const auto load = doc.root().child("load");
  // The lamp drops out by its value and <s:element> by its namespace, though its name is also
  // "door".
  const auto doors = xml::childrenWhere(load, "element", {}, "name", "door");
  ASSERT_EQ(doors.size(), 2U);
  EXPECT_STREQ(doors[0].attribute("type").value(), "char");
  EXPECT_STREQ(doors[1].attribute("ext").value(), "webp");
  // Values are compared with regard to case.
  EXPECT_TRUE(xml::childrenWhere(load, "element", {}, "name", "Door").empty());
}

TEST_F(XmlQuery, PathsWithCallerBoundPrefixesAndFilters) {
  // The path's prefixes are bound here and need not match the "s" and "f" of the document; the two
  // meet at the URI.
  const XmlPath::Prefixes prefixes = {{"slow", std::string(kSlow)}, {"fast", std::string(kFast)}};
  const auto top = doc.root();
  // Steps start at the children of the node passed in, so <data> itself does not appear in the
  // path.
  EXPECT_STREQ(XmlPath("config/slow:fps", prefixes).first(top).attribute("max").value(), "25");
  EXPECT_STREQ(XmlPath("config/fast:fps", prefixes).first(top).attribute("max").value(), "60");
  // The star takes any one element as a step, here leading through <group> to the fps with max 50.
  EXPECT_STREQ(XmlPath("config/*/fast:fps", prefixes).first(top).attribute("max").value(), "50");
  EXPECT_EQ(XmlPath("load/element[@name='door']").select(top).size(), 2U);
  // Several filters must all hold: two doors match by name, but only the first has a type.
  EXPECT_EQ(XmlPath("load/element[@name=\"door\"][@type]").select(top).size(), 1U);
  // Unlike a plain name, the star ignores namespaces, so <s:element> makes the fourth.
  EXPECT_EQ(XmlPath("load/*").select(top).size(), 4U);
  EXPECT_FALSE(XmlPath("load/element[@name='none']").first(top));
  EXPECT_FALSE(XmlPath("nothing/here").first(top));
}

TEST(XmlPathSyntax, MalformedPathsAreRefused) {
  // In turn: an empty path, an empty step, a trailing slash, a prefix nobody bound, a filter
  // without @, an unclosed filter, an unquoted value, a missing attribute name and a space.
  for (const char* path :
       {"", "a//b", "a/", "x:a", "a[name='x']", "a[@name='x'", "a[@name=x]", "a[@]", "a b"}) {
    // The constructor itself refuses the path, so a mistake shows before any document is searched.
    EXPECT_THROW(XmlPath{path}, std::invalid_argument) << path;
  }
}

}  // namespace
}  // namespace umbrakor::runtime
