/*
 * Turns a pugixml tree into the bytes of a save and back. Encoding is a chain: print lays out the
 * elements by recursion, text puts the declaration in front and converts the line breaks, and
 * encode compresses the result. Decoding undoes these steps in reverse order and stops at the
 * first one that fails, returning a null document and the reason. The methods are static and share
 * no state.
 */
#include "game/interaction/SaveFormat.h"

#include "runtime/storage/Zlib.h"
#include "runtime/text/Utf8.h"

namespace umbrakor::game {

namespace {

// An XML parser turns a raw newline in an attribute into a space and a raw carriage return into a
// newline, so these are written as character references. In element text a newline survives
// parsing and stays as it is.
void escape(std::string& out, const char* text, bool attribute) {
  for (const char* p = text; *p != 0; ++p) {
    switch (*p) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\n':
        out += attribute ? "&#10;" : "\n";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += *p;
    }
  }
}

bool onlyCharacterData(const pugi::xml_node& node) {
  for (const auto child : node.children()) {
    if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) return false;
  }
  return true;
}

void appendCharacterData(std::string& out, const pugi::xml_node& node) {
  if (node.type() == pugi::node_cdata) {
    out += "<![CDATA[";
    out += node.value();
    out += "]]>";
  } else {
    escape(out, node.value(), false);
  }
}

void printElement(std::string& out, const pugi::xml_node& node, int depth) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += indent + "<" + node.name();
  for (const auto attr : node.attributes()) {
    out += std::string(" ") + attr.name() + "=\"";
    escape(out, attr.value(), true);
    out += '"';
  }
  if (!node.first_child()) {
    out += "/>";
    return;
  }
  out += ">";
  // Text-only elements stay on one line, since added indentation would become part of their value.
  if (onlyCharacterData(node)) {
    for (const auto child : node.children()) appendCharacterData(out, child);
  } else {
    for (const auto child : node.children()) {
      out += "\n";
      if (child.type() == pugi::node_element) {
        printElement(out, child, depth + 1);
      } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        out += indent + "  ";
        appendCharacterData(out, child);
      }
    }
    out += "\n" + indent;
  }
  out += "</" + std::string(node.name()) + ">";
}

}  // namespace

std::string SaveFormat::print(const pugi::xml_node& root) {
  std::string out;
  if (root) printElement(out, root, 0);
  return out;
}

std::string SaveFormat::text(const pugi::xml_node& root) {
  std::string joined = std::string(DECLARATION) + "\n" + print(root);
  if (std::string_view(LINE_ENDING) == "\n") return joined;
  std::string out;
  for (const char c : joined) {
    // Breaks inside text values are converted too; the parser's default line-end handling turns
    // them back into "\n" on load.
    if (c == '\n') {
      out += LINE_ENDING;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::uint8_t> SaveFormat::encode(const pugi::xml_node& root) {
  return runtime::Zlib::compress(text(root));
}

SaveFormat::Decoded SaveFormat::decode(std::span<const std::uint8_t> bytes) {
  const auto inflated = runtime::Zlib::decompress(bytes, MAX_INFLATED);
  if (!inflated.ok()) return {nullptr, "not zlib data: " + inflated.error};
  const std::string_view text(reinterpret_cast<const char*>(inflated.bytes->data()),
                              inflated.bytes->size());
  if (!runtime::utf8::valid(text)) return {nullptr, "not UTF-8 text"};
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer parses its own copy, so the document does not depend on the inflated bytes, which
  // are freed on return.
  const auto parsed = doc->load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!parsed) return {nullptr, std::string("not XML: ") + parsed.description()};
  if (!doc->document_element()) return {nullptr, "no root element"};
  return {std::move(doc), {}};
}

}  // namespace umbrakor::game
