#pragma once
// One loaded font file: the FreeType face and its HarfBuzz font, kept together because shaping
// and rasterising must agree on the same face and size.
//
// A face is immutable after loading apart from its pixel size, which the renderer sets before each
// use; faces are therefore used from one thread (the game's).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace umbrakor::runtime {

class FontFace {
 public:
  /// Loads a TrueType/OpenType file. Throws LoadError when it is missing or not a font.
  explicit FontFace(const std::filesystem::path& file);
  /// Loads from bytes held in memory; `name` is used in error messages.
  FontFace(std::vector<unsigned char> bytes, std::string name);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  FontFace(FontFace&&) = delete;
  FontFace& operator=(FontFace&&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  /// True when the face has a glyph for the character.
  [[nodiscard]] bool hasGlyph(char32_t c) const;
  /// True when the face was designed slanted (its italic bit or a slant in its name).
  [[nodiscard]] bool isItalic() const;
  [[nodiscard]] bool isBold() const;

  /// Opaque handles for the renderer (FT_Face and hb_font_t*). Owned by this object.
  [[nodiscard]] void* ftFace() const;
  [[nodiscard]] void* hbFont() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
};

using FontFacePtr = std::shared_ptr<FontFace>;

}  // namespace umbrakor::runtime
