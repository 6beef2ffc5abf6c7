/*
 * Parses XML with pugixml and turns byte offsets into line numbers. The constructor indexes the
 * line starts of its own copy of the text, parse loads that copy into the tree and throws on
 * failure, and the lineOf overloads find an offset for a node or attribute and hand it to lineAt.
 * Text, index and tree describe one another, so release drops all three together.
 */
#include "runtime/xml/XmlDocument.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// The tree sits behind a pointer, so moving the XmlDocument leaves it at the same address and
// nodes taken from it stay usable.
XmlDocument::XmlDocument(std::string text, std::string file)
    : doc_(std::make_unique<pugi::xml_document>()), text_(std::move(text)), file_(std::move(file)) {
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      lineStarts_.push_back(i + 1);
    }
  }
}

XmlDocument XmlDocument::parse(std::string_view text, std::string file) {
  XmlDocument doc{std::string(text), std::move(file)};
  // load_buffer parses a copy of its own, which leaves text_ unchanged for the attribute scan in
  // lineOf.
  const auto result = doc.doc_->load_buffer(doc.text_.data(), doc.text_.size(), pugi::parse_default,
                                            pugi::encoding_auto);
  if (!result) {
    throw LoadError(doc.file_, doc.lineAt(result.offset),
                    std::string("malformed XML: ") + result.description());
  }
  if (!doc.doc_->document_element()) {
    throw LoadError(doc.file_, 0, "malformed XML: no root element");
  }
  return doc;
}

XmlDocument XmlDocument::parse(std::span<const std::uint8_t> bytes, std::string file) {
  return parse(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),  // NOLINT
      std::move(file));
}

// doc_ is null once this object has been moved from, hence the test.
pugi::xml_node XmlDocument::root() const {
  return doc_ ? doc_->document_element() : pugi::xml_node{};
}

int XmlDocument::lineAt(std::ptrdiff_t offset) const {
  if (offset < 0 || lineStarts_.empty()) {
    return 0;
  }
  const auto it =
      std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
  return static_cast<int>(it - lineStarts_.begin());
}

int XmlDocument::lineOf(pugi::xml_node node) const {
  if (!node || released()) {
    return 0;
  }
  return lineAt(node.offset_debug());
}

// Falls back to the element's own line whenever the attribute cannot be located in the text.
int XmlDocument::lineOf(pugi::xml_node element, pugi::xml_attribute attribute) const {
  const auto start = element ? element.offset_debug() : -1;
  if (start < 0 || !attribute || static_cast<std::size_t>(start) >= text_.size()) {
    return lineOf(element);
  }
  // Scan the start tag's attributes from the element's name on, quotes respected.
  std::size_t i = static_cast<std::size_t>(start);
  while (i < text_.size() && !isSpace(text_[i]) && text_[i] != '>' && text_[i] != '/') {
    ++i;
  }
  const std::string_view wanted = attribute.name();
  while (i < text_.size()) {
    while (i < text_.size() && isSpace(text_[i])) {
      ++i;
    }
    if (i >= text_.size() || text_[i] == '>' || text_[i] == '/') {
      break;
    }
    const std::size_t nameStart = i;
    while (i < text_.size() && !isSpace(text_[i]) && text_[i] != '=' && text_[i] != '>') {
      ++i;
    }
    if (std::string_view(text_).substr(nameStart, i - nameStart) == wanted) {
      return lineAt(static_cast<std::ptrdiff_t>(nameStart));
    }
    // The value is skipped as a whole, from its opening quote to the matching one. In a="x>y"
    // b="2" the '>' would otherwise look like the end of the tag, and b would not be found.
    const std::size_t quote = text_.find_first_of("\"'", i);
    if (quote == std::string::npos) {
      break;
    }
    const std::size_t close = text_.find(text_[quote], quote + 1);
    if (close == std::string::npos) {
      break;
    }
    i = close + 1;
  }
  return lineOf(element);
}

void XmlDocument::release() {
  if (doc_) {
    doc_->reset();
  }
  // Swapping with an empty temporary gives the buffer back; clear() may keep the capacity.
  std::string().swap(text_);
  lineStarts_.clear();
}

}  // namespace umbrakor::runtime
