/*
 * Splits a text at its explicit breaks and has HarfBuzz turn each paragraph into glyphs with
 * advances and offsets. shape picks the face, sets its HarfBuzz font to the style's size, reads
 * the line metrics and then calls shapeParagraph for each paragraph. Character positions are
 * indices of code points in the whole text, not bytes or offsets within a paragraph.
 */
#include "runtime/text/TextShaper.h"

#include <hb.h>

#include <cmath>
#include <memory>

#include "runtime/core/LoadError.h"

namespace umbrakor::runtime {
namespace {

// HarfBuzz works in integers: shape at this many units per design unit.
constexpr float kUnits = 1024.0f;

bool isBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }
// The no-break space U+00A0 is not listed, so a line does not break at it.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x200B || c == 0x3000; }

struct BufferDestroyer {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

ShapedParagraph shapeParagraph(const std::u32string& text, std::size_t first, std::size_t end,
                               hb_font_t* font, float extraAdvance) {
  ShapedParagraph paragraph{first, end, {}};
  if (first == end) return paragraph;
  std::unique_ptr<hb_buffer_t, BufferDestroyer> buffer(hb_buffer_create());
  // Tabs shape as spaces; the whole text is context so that marks join across nothing odd.
  std::u32string run = text.substr(first, end - first);
  // Replaced one for one, so the cluster indices still fit the original text.
  for (char32_t& c : run) {
    if (c == U'\t') c = U' ';
  }
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()),  // NOLINT
                      static_cast<int>(run.size()), 0, static_cast<int>(run.size()));
  // hb_shape needs a direction; it is guessed from the content, so the text must already be in the
  // buffer.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
  paragraph.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // Clusters count from the start of `run`; adding `first` makes them indices into the whole
    // text. In a paragraph that starts at 6, cluster 2 is character 8.
    const char32_t c = run[info[i].cluster];  // NOLINT(*-pointer-arithmetic)
    ShapedGlyph glyph;
    // After shaping, HarfBuzz's `codepoint` holds the glyph index, no longer the character.
    glyph.id = info[i].codepoint;                                                  // NOLINT
    glyph.cluster = first + info[i].cluster;                                       // NOLINT
    glyph.advance = static_cast<float>(pos[i].x_advance) / kUnits + extraAdvance;  // NOLINT
    glyph.offsetX = static_cast<float>(pos[i].x_offset) / kUnits;                  // NOLINT
    glyph.offsetY = static_cast<float>(pos[i].y_offset) / kUnits;                  // NOLINT
    glyph.space = isSpace(c);
    glyph.breakAfter = glyph.space || c == U'-' || c == 0x2013 || c == 0x2014;
    paragraph.glyphs.push_back(glyph);
  }
  // A break is allowed after a cluster, never inside it.
  for (std::size_t i = 0; i + 1 < paragraph.glyphs.size(); ++i) {
    // Only the last glyph of a cluster keeps its break chance: a hyphen and a mark drawn as two
    // glyphs stay together.
    if (paragraph.glyphs[i].cluster == paragraph.glyphs[i + 1].cluster) {
      paragraph.glyphs[i].breakAfter = false;
    }
  }
  return paragraph;
}

}  // namespace

ShapedText TextShaper::shape(const std::u32string& text, const TextStyle& style,
                             const FontRegistry& fonts) {
  ShapedText shaped;
  shaped.font = fonts.match(style.font, style.bold, style.italic);
  if (!shaped.font.face) throw LoadError(style.font, 0, "no font of that name is registered");
  shaped.size = style.size;
  auto* font = static_cast<hb_font_t*>(shaped.font.face->hbFont());
  const int scale = static_cast<int>(std::lround(style.size * kUnits));
  // The HarfBuzz font belongs to the face and is shared by texts of all sizes, so the scale is set
  // on each call, before the extents and glyph positions that depend on it. Size 16 gives 16384.
  hb_font_set_scale(font, scale, scale);
  hb_font_extents_t extents{};
  hb_font_get_h_extents(font, &extents);
  shaped.ascent = static_cast<float>(extents.ascender) / kUnits;
  // HarfBuzz reports the descender as negative below the baseline; the sign is turned to make it a
  // positive height.
  shaped.descent = -static_cast<float>(extents.descender) / kUnits;
  // Synthetic bold widens each glyph by its stroke; space them out to match.
  const float extra = shaped.font.embolden ? style.size / 24.0f : 0.0f;
  std::size_t first = 0;
  // Runs one step past the last character, so the end of the text closes a paragraph like a break
  // does. An empty text gives one empty paragraph, and "a\n" gives two, the second empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isBreak(text[i])) continue;
    shaped.paragraphs.push_back(shapeParagraph(text, first, i, font, extra));
    // "\r\n" is one break.
    if (i + 1 < text.size() && text[i] == U'\r' && text[i + 1] == U'\n') ++i;
    // For "a\r\nb" the first paragraph is [0, 1); `i` then stands on the '\n' at 2, so the next
    // one starts at 3.
    first = i + 1;
  }
  return shaped;
}

}  // namespace umbrakor::runtime
