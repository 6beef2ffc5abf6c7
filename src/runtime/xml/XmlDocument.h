#pragma once
// A parsed XML document that remembers where each element stood in its file.
//
// pugixml reports byte offsets; the game's error messages want lines, so the document keeps
// the offsets of line starts and converts on demand. Parsing a faulty text throws a LoadError
// naming the file, the line and pugixml's reason. `release()` frees the tree early, for the
// documents the game reads once and drops (the configuration).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace umbrakor::runtime {

class XmlDocument {
 public:
  /// Parses UTF-8 (or BOM-marked UTF-16/32) XML text. Throws LoadError on malformed text.
  static XmlDocument parse(std::string_view text, std::string file);
  static XmlDocument parse(std::span<const std::uint8_t> bytes, std::string file);

  XmlDocument(XmlDocument&&) noexcept = default;
  XmlDocument& operator=(XmlDocument&&) noexcept = default;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;
  ~XmlDocument() = default;

  /// The root element; an empty node once released.
  [[nodiscard]] pugi::xml_node root() const;
  /// The whole document, for printing or editing in place.
  [[nodiscard]] pugi::xml_document& document() { return *doc_; }
  [[nodiscard]] const pugi::xml_document& document() const { return *doc_; }
  [[nodiscard]] const std::string& file() const { return file_; }

  /// The 1-based line on which a node of this document starts; 0 when unknown (edited nodes).
  [[nodiscard]] int lineOf(pugi::xml_node node) const;
  /// The line of an element's attribute (attributes may stand on later lines than the tag).
  [[nodiscard]] int lineOf(pugi::xml_node element, pugi::xml_attribute attribute) const;
  /// The line that holds a byte offset of the original text.
  [[nodiscard]] int lineAt(std::ptrdiff_t offset) const;

  /// Frees the parsed tree and the text. Nodes taken from it become invalid.
  void release();
  [[nodiscard]] bool released() const { return !doc_ || !doc_->document_element(); }

 private:
  XmlDocument(std::string text, std::string file);

  std::unique_ptr<pugi::xml_document> doc_;
  std::string text_;  ///< kept to find attributes' lines
  std::vector<std::size_t> lineStarts_;
  std::string file_;
};

using XmlDocumentPtr = std::shared_ptr<const XmlDocument>;

}  // namespace umbrakor::runtime
