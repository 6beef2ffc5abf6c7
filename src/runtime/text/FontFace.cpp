/*
 * Loads a font from a file or from memory and opens it in both FreeType and HarfBuzz over the same
 * bytes. The file constructor hands over to the one taking bytes, so a single path builds
 * everything. Neither library copies the buffer, so it must stay unchanged and in place while the
 * face lives.
 */
#include "runtime/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <fstream>
#include <iterator>

#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {
namespace {

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using Library = std::shared_ptr<FT_LibraryRec_>;

// One FreeType library for all faces; each face holds it so it outlives them.
Library sharedLibrary() {
  // Built at the first call; if FreeType fails to start, the throw leaves the static unset and the
  // next call tries again.
  static const Library library = [] {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) throw LoadError("fonts", 0, "cannot start FreeType");
    return Library(raw, LibraryCloser{});
  }();
  return library;
}

std::vector<unsigned char> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file.string(), 0, "cannot read the font file");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct FontFace::Impl {
  Library library;
  std::vector<unsigned char> bytes;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;

  // Runs before the members go, so the handles are closed while bytes and library still exist.
  // Either handle can be null when the constructor threw.
  ~Impl() {
    if (font != nullptr) hb_font_destroy(font);
    if (face != nullptr) FT_Done_Face(face);
  }
};

FontFace::FontFace(const std::filesystem::path& file) : FontFace(readFile(file), file.string()) {}

FontFace::FontFace(std::vector<unsigned char> bytes, std::string name)
    : impl_(std::make_unique<Impl>()), name_(std::move(name)) {
  impl_->library = sharedLibrary();
  impl_->bytes = std::move(bytes);
  // Empty or unreadable data fails the first test, a bitmap-only font the second. impl_ is already
  // built, so its destructor frees a face that was opened.
  if (FT_New_Memory_Face(impl_->library.get(), impl_->bytes.data(),
                         static_cast<FT_Long>(impl_->bytes.size()), 0, &impl_->face) != 0 ||
      FT_IS_SCALABLE(impl_->face) == 0) {
    throw LoadError(name_, 0, "not a scalable font");
  }
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(impl_->bytes.data()),  // NOLINT
                                   static_cast<unsigned>(impl_->bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  impl_->font = hb_font_create(face);
  hb_ot_font_set_funcs(impl_->font);
  // Only the local references are dropped: the font keeps the face, and the face keeps the blob.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

// Index 0 stands for the missing glyph.
bool FontFace::hasGlyph(char32_t c) const { return FT_Get_Char_Index(impl_->face, c) != 0; }

bool FontFace::isItalic() const {
  return (impl_->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;  // NOLINT
}

bool FontFace::isBold() const {
  return (impl_->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;  // NOLINT
}

void* FontFace::ftFace() const { return impl_->face; }
void* FontFace::hbFont() const { return impl_->font; }

}  // namespace umbrakor::runtime
