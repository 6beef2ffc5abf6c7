/*
 * Maps each family name to its faces by kind and picks the face that a style is drawn with. A face
 * enters through the overload that takes a loaded one, which rejects null, or is copied with a
 * whole family by an alias, so a null from exactFace means that the face is absent. match builds
 * on exactFace: it tries the kinds in order of nearness and reports what must be synthesised.
 * Aliases resolve while they are read, so the families they name must be registered first.
 */
#include "runtime/text/FontRegistry.h"

#include <array>
#include <fstream>

#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {

void FontRegistry::registerFace(const std::string& family, FaceKind kind,
                                const std::filesystem::path& file) {
  registerFace(family, kind, std::make_shared<FontFace>(file));
}

void FontRegistry::registerFace(const std::string& family, FaceKind kind, FontFacePtr face) {
  if (!face) throw LoadError(family, 0, "no face given");
  // Registering the same family and kind again replaces the face. An alias made earlier has its
  // own copy of the map and keeps the old one.
  families_[family][kind] = std::move(face);
}

void FontRegistry::registerShippedFonts(const std::filesystem::path& assetsDir) {
  struct Shipped {
    const char* family;
    FaceKind kind;
    const char* file;
  };
  static constexpr std::array<Shipped, 7> kShipped{{
      {"Vollkorn", FaceKind::Regular, "Vollkorn-Regular.ttf"},
      {"Vollkorn", FaceKind::Italic, "Vollkorn-Italic.ttf"},
      {"Vollkorn", FaceKind::Bold, "Vollkorn-Bold.ttf"},
      {"EB Garamond", FaceKind::Regular, "EBGaramond12-Regular.otf"},
      {"EB Garamond", FaceKind::Italic, "EBGaramond12-Italic.otf"},
      {"Linux Libertine", FaceKind::Regular, "LinLibertine_R.otf"},
      {"Linux Libertine", FaceKind::Italic, "LinLibertine_RI.otf"},
  }};
  for (const auto& font : kShipped) {
    registerFace(font.family, font.kind, assetsDir / "fonts" / font.file);
  }
  // Last, because an alias finds only families that are already in the map.
  registerAliases(assetsDir / "fonts" / "aliases.txt");
}

void FontRegistry::registerAliases(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto trim = [](std::string text) {
      // '\r' counts as blank because getline stops at '\n' and can leave it behind; it would
      // otherwise become part of the family name and the lookup would miss.
      const auto first = text.find_first_not_of(" \t\r");
      if (first == std::string::npos) return std::string();
      return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
    };
    // '#' starts a comment only as the first non-blank character; after a family name it is read
    // as part of that name.
    if (line = trim(line); line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const auto alias = trim(line.substr(0, equals));
    const auto family = families_.find(trim(line.substr(equals + 1)));
    if (alias.empty() || family == families_.end()) continue;
    // The alias becomes a full entry, so a later line may name it in turn. An alias equal to an
    // existing family replaces all of that family's faces.
    families_[alias] = family->second;  // copied: the faces are shared, not loaded again
  }
}

bool FontRegistry::has(const std::string& family) const { return families_.contains(family); }

std::vector<std::string> FontRegistry::families() const {
  std::vector<std::string> names;
  names.reserve(families_.size());
  for (const auto& [name, faces] : families_) names.push_back(name);
  return names;
}

FontFacePtr FontRegistry::exactFace(const std::string& family, FaceKind kind) const {
  const auto found = families_.find(family);
  if (found == families_.end()) return nullptr;
  const auto face = found->second.find(kind);
  return face == found->second.end() ? nullptr : face->second;
}

FontRegistry::Match FontRegistry::match(const std::string& family, bool bold, bool italic) const {
  const FaceKind wanted = bold ? (italic ? FaceKind::BoldItalic : FaceKind::Bold)
                               : (italic ? FaceKind::Italic : FaceKind::Regular);
  // Nearest first: a face drawn with the wanted slant beats a synthetic one, and synthetic
  // bold beats synthetic slant; a face heavier or slanted against the wish comes last.
  using enum FaceKind;
  // Rows are indexed by the wanted kind's enum value, so they must stay in the order of FaceKind.
  // Each row lists all four kinds, so a family with at least one face always matches.
  static constexpr std::array<std::array<FaceKind, 4>, 4> kOrder{{
      {Regular, Bold, Italic, BoldItalic},
      {Italic, Regular, BoldItalic, Bold},
      {Bold, Regular, BoldItalic, Italic},
      {BoldItalic, Italic, Bold, Regular},
  }};
  // Bold italic from a family with only Regular and Italic: BoldItalic is absent, Italic is found,
  // and the result is slant false, embolden true.
  for (const FaceKind kind : kOrder[static_cast<std::size_t>(wanted)]) {
    if (auto face = exactFace(family, kind)) {
      const bool hasSlant = kind == Italic || kind == BoldItalic;
      const bool hasWeight = kind == Bold || kind == BoldItalic;
      return {face, italic && !hasSlant, bold && !hasWeight};
    }
  }
  return {};
}

}  // namespace umbrakor::runtime
