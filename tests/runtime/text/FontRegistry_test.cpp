/*
 * Checks the font registry against the shipped fonts: glyph coverage for each language, choice of
 * the nearest face, and refusal of files that are not fonts. Lookup has two levels: exactFace
 * returns a face only if that kind is registered, while match falls back to a near one and tells
 * the caller what to imitate by slanting or emboldening. Faces are compared by pointer, so
 * equality means the same loaded face.
 */
#include "runtime/text/FontRegistry.h"

#include <gtest/gtest.h>

#include "TextTestFonts.h"
#include "runtime/core/LoadError.h"
#include "runtime/text/Utf8.h"

namespace umbrakor::runtime {
namespace {

using testing::assetsDir;
using testing::shippedFonts;

TEST(FontRegistry, EveryShippedFaceCoversTheLettersOfAllTwelveLanguages) {
  const struct {
    const char* language;
    const char* letters;
  } languages[] = {
      {"Polish", "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”"},
      {"English", "’‘“”–—…"},
      {"French", "àâæçéèêëîïôœùûüÿÀÂÇÉÈÊŒ«»"},
      {"Italian", "àèéìíîòóùúÀÈÌÒÙ"},
      {"Spanish", "áéíñóúüÁÉÑÓÚ¿¡"},
      {"German", "äöüßÄÖÜ„“"},
      {"Russian", "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙЯЩЫЭЮ«»"},
      {"Turkish", "çğıİöşüÇĞÖŞÜ"},
      {"Brazilian Portuguese", "ãõáâàçéêíóôúÃÕÁÂÇÉÊÍÓÔÚ"},
      {"European Portuguese", "ãõáâàçéêíóôúªº"},
      {"Czech", "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
      {"Hungarian", "áéíóöőúüűÁÉÍÓÖŐÚÜŰ"},
  };
  const auto fonts = shippedFonts();
  // Three shipped families and the three names that assets/fonts/aliases.txt gives them.
  ASSERT_EQ(fonts->families().size(), 6U);
  // An alias must lead to the same face object and not to a second copy of the font.
  EXPECT_EQ(fonts->exactFace("CommentFont", FaceKind::Regular),
            fonts->exactFace("Vollkorn", FaceKind::Regular));
  for (const auto& family : fonts->families()) {
    for (const FaceKind kind : {FaceKind::Regular, FaceKind::Italic, FaceKind::Bold}) {
      const FontFacePtr face = fonts->exactFace(family, kind);
      // Not every family has each kind; an absent one is skipped here, since falling back is the
      // job of match.
      if (!face) continue;
      for (const auto& language : languages) {
        // Collects the missing letters, so that one failure lists them all for this face and
        // language.
        std::string missing;
        // The letters take several bytes each in UTF-8, so they are decoded to code points before
        // the glyph lookup.
        for (const char32_t c : utf8::decode(language.letters)) {
          if (!face->hasGlyph(c)) utf8::append(missing, c);
        }
        EXPECT_EQ(missing, "") << face->name() << " lacks " << language.language << " letters";
      }
    }
  }
}

TEST(FontRegistry, MatchesTheNearestFaceAndSaysWhatToSynthesise) {
  const auto fonts = shippedFonts();
  const auto regular = fonts->exactFace("Vollkorn", FaceKind::Regular);
  const auto italic = fonts->exactFace("Vollkorn", FaceKind::Italic);
  const auto bold = fonts->exactFace("Vollkorn", FaceKind::Bold);
  // Stops here if a face is absent, because the next lines dereference the pointers.
  ASSERT_TRUE(regular && italic && bold);
  EXPECT_TRUE(italic->isItalic());
  EXPECT_FALSE(regular->isItalic());
  const struct {
    bool bold, italic;
    FontFacePtr face;
    bool slant, embolden;
  } cases[] = {
      {false, false, regular, false, false},
      {false, true, italic, false, false},
      {true, false, bold, false, false},
      {true, true, italic, false, true},  // no bold italic shipped: the italic, emboldened
  };
  for (const auto& c : cases) {
    const auto match = fonts->match("Vollkorn", c.bold, c.italic);
    EXPECT_EQ(match.face, c.face);
    EXPECT_EQ(match.slant, c.slant);
    EXPECT_EQ(match.embolden, c.embolden);
  }
  // With no bold face for this family, the regular one is returned and embolden asks the caller to
  // thicken it.
  const auto garamondBold = fonts->match("EB Garamond", true, false);
  EXPECT_EQ(garamondBold.face, fonts->exactFace("EB Garamond", FaceKind::Regular));
  EXPECT_TRUE(garamondBold.embolden);
  // An unknown family gives a null face and no substitute family, so callers must test face before
  // using it.
  EXPECT_EQ(fonts->match("Nonesuch", false, false).face, nullptr);
}

TEST(FontRegistry, AFileThatIsNoFontIsALoadError) {
  FontRegistry registry;
  EXPECT_THROW(registry.registerFace("X", FaceKind::Regular, assetsDir() / "fonts" / "none.ttf"),
               LoadError);
  // Here the failure has to come from the content, which is plain text, and not from the path.
  EXPECT_THROW(
      registry.registerFace("X", FaceKind::Regular, assetsDir() / "fonts" / "Vollkorn-OFL.txt"),
      LoadError);
  // A failed registration must not leave an empty family behind under that name.
  EXPECT_FALSE(registry.has("X"));
}

}  // namespace
}  // namespace umbrakor::runtime
