#pragma once
// The fonts the game can draw with, by family name ("Vollkorn") and face (regular, italic, bold,
// bold italic). Files are read from the assets folder once and shared by every text.
//
// A style that asks for a face the family lacks gets the nearest one; the renderer then slants or
// emboldens it (see TextRenderer).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text/FontFace.h"

namespace umbrakor::runtime {

enum class FaceKind { Regular, Italic, Bold, BoldItalic };

class FontRegistry {
 public:
  FontRegistry() = default;

  /// Loads one face of a family from a file. Throws LoadError when the file is no font.
  void registerFace(const std::string& family, FaceKind kind, const std::filesystem::path& file);
  /// Adds an already loaded face.
  void registerFace(const std::string& family, FaceKind kind, FontFacePtr face);
  /// Registers the fonts shipped in <assets>/fonts: "Vollkorn", "EB Garamond", "Linux Libertine",
  /// and the other names of <assets>/fonts/aliases.txt.
  void registerShippedFonts(const std::filesystem::path& assetsDir);
  /// Reads lines "NAME = FAMILY" ('#' starts a comment): NAME then draws with FAMILY's faces.
  /// A missing file, or a family not registered yet, adds nothing.
  void registerAliases(const std::filesystem::path& file);

  [[nodiscard]] bool has(const std::string& family) const;
  [[nodiscard]] std::vector<std::string> families() const;
  /// The exact face, or null when the family lacks it.
  [[nodiscard]] FontFacePtr exactFace(const std::string& family, FaceKind kind) const;

  /// The face to draw with and what the renderer must synthesise because the family lacks it.
  struct Match {
    FontFacePtr face;  ///< null when the family is unknown
    bool slant = false;
    bool embolden = false;
  };
  [[nodiscard]] Match match(const std::string& family, bool bold, bool italic) const;

 private:
  std::map<std::string, std::map<FaceKind, FontFacePtr>> families_;
};

}  // namespace umbrakor::runtime
