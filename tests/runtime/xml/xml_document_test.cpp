/*
 * Checks what XmlDocument reports beyond the parsed tree: errors that carry file and line, the
 * source line of an element or attribute, and its state after release. Lines count from 1, and 0
 * stands for no known line.
 */
#include <gtest/gtest.h>

#include "runtime/core/LoadError.h"
#include "runtime/xml/XmlDocument.h"

namespace umbrakor::runtime {
namespace {

struct MalformedCase {
  const char* text;
  // The line the error must name; 0 means the row does not check it.
  int line;
};

TEST(XmlDocument, MalformedTextNamesFileAndLine) {
  const MalformedCase cases[] = {
      {"<a>\n  <b>\n  </c>\n</a>", 3},      // mismatched end tag
      {"<a>\n<b x=\"1\n", 2},               // cut short inside an attribute
      {"<a>\n\n\n<b x=1/></a>", 4},         // unquoted attribute
      {"", 0},                              // nothing at all
      {"<?xml version=\"1.0\"?>\n<a>", 2},  // root never closed
  };
  for (const auto& c : cases) {
    try {
      (void)XmlDocument::parse(std::string_view(c.text), "docs/broken.xml");
      // Reached only if parse did not throw. The failure is recorded and the remaining rows still
      // run.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const LoadError& error) {
      EXPECT_EQ(error.file(), "docs/broken.xml");
      EXPECT_NE(error.reason().find("malformed XML"), std::string::npos) << error.what();
      if (c.line > 0) {
        EXPECT_EQ(error.line(), c.line) << c.text << " -> " << error.what();
      }
    }
  }
}

TEST(XmlDocument, LinesOfElementsAndOfAttributesOnLaterLines) {
  const auto doc = XmlDocument::parse(std::string_view("<root>\r\n"
                                                       "  <item name=\"a\"\r\n"
                                                       "        size=\"1 2\"\r\n"
                                                       "        note='x=\"size\"' last=\"y\"/>\r\n"
                                                       "  <item name=\"b\"/>\r\n"
                                                       "</root>\r\n"),
                                      "f.xml");
  const auto first = doc.root().child("item");
  EXPECT_EQ(doc.lineOf(doc.root()), 1);
  EXPECT_EQ(doc.lineOf(first), 2);
  EXPECT_EQ(doc.lineOf(first, first.attribute("name")), 2);
  EXPECT_EQ(doc.lineOf(first, first.attribute("size")), 3);
  // A quoted value that looks like another attribute must not be taken for it.
  EXPECT_EQ(doc.lineOf(first, first.attribute("last")), 4);
  // The element after one spread over three lines must not inherit that element's starting line.
  EXPECT_EQ(doc.lineOf(first.next_sibling("item")), 5);
}

TEST(XmlDocument, KeepsUtf8AndLineBreakReferencesAndReleases) {
  // The text opens with a UTF-8 byte order mark, which must not disturb parsing. A raw newline in
  // an attribute would be normalised to a space, while the reference &#10; has to arrive as a real
  // newline.
  auto doc = XmlDocument::parse(
      std::string_view("\xef\xbb\xbf<t a=\"Zażółć&#10;Съешь\"><![CDATA[<x>]]></t>"), "t.xml");
  EXPECT_STREQ(doc.root().attribute("a").value(), "Zażółć\nСъешь");
  EXPECT_STREQ(doc.root().child_value(), "<x>");
  doc.release();
  EXPECT_TRUE(doc.released());
  // After release the root is an empty node, and asking for its line gives 0 instead of touching
  // freed text.
  EXPECT_FALSE(doc.root());
  EXPECT_EQ(doc.lineOf(doc.root()), 0);
}

}  // namespace
}  // namespace umbrakor::runtime
