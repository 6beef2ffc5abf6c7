#include "runtime/text/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace umbrakor::runtime {
namespace {

// The slant given to a face that has no italic of its own (x moves by this much per unit of y).
constexpr double kSyntheticSlant = 0.2;

struct GlyphBitmap {
  int left = 0;  // device pixels, relative to the layout box
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

bool renderGlyph(FT_Face face, const PlacedGlyph& placed, const FontRegistry::Match& font,
                 float size, float scale, GlyphBitmap& out) {
  if (FT_Load_Glyph(face, placed.id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (font.slant) {
    FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kSyntheticSlant * 0x10000), 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (font.embolden) {
    FT_Outline_EmboldenXY(&slot->outline, static_cast<FT_Pos>(size * scale * 64 / 24), 0);
  }
  // Whole pixels vertically (a crisp baseline), 1/64 pixel horizontally (true spacing).
  const double penX = static_cast<double>(placed.x) * scale;
  const double baseline = std::round(static_cast<double>(placed.baseline) * scale);
  const double wholeX = std::floor(penX);
  FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround((penX - wholeX) * 64)), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.left = static_cast<int>(wholeX) + slot->bitmap_left;
  out.top = static_cast<int>(baseline) - slot->bitmap_top;
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.rows));
  for (int y = 0; y < out.rows; ++y) {
    const unsigned char* row =
        bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;  // NOLINT
    std::copy_n(row, out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  }
  return out.width > 0 && out.rows > 0;
}

double srgbToLinear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Blending happens in sRGB space, which makes anti-aliased edges of dark text on a light ground
// too heavy and those of light text on a dark ground too thin. Correct the coverage as if the
// blend were linear against a contrasting ground, weighted by the text's own brightness. A gamma
// of 1.8 rather than 2.2 keeps small text from looking starved.
std::array<std::uint8_t, 256> coverageTable(std::uint32_t color, float alpha) {
  const double r = srgbToLinear(((color >> 16U) & 0xFFU) / 255.0);
  const double g = srgbToLinear(((color >> 8U) & 0xFFU) / 255.0);
  const double b = srgbToLinear((color & 0xFFU) / 255.0);
  const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  constexpr double kGamma = 1.8;
  std::array<std::uint8_t, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double a = static_cast<double>(i) / 255.0;
    const double onLight = 1.0 - std::pow(1.0 - a, 1.0 / kGamma);  // dark text
    const double onDark = std::pow(a, 1.0 / kGamma);               // light text
    const double corrected = (1.0 - luminance) * onLight + luminance * onDark;
    table[i] =
        static_cast<std::uint8_t>(std::lround(std::clamp(corrected * alpha, 0.0, 1.0) * 255));
  }
  table[0] = 0;
  return table;
}

}  // namespace

void GlyphRasterizer::rasterize(const ShapedText& shaped, const TextStyle& style,
                                const std::vector<PlacedGlyph>& glyphs, float scale,
                                TextLayout& layout) {
  layout.scale = scale;
  layout.image = nullptr;
  auto* face = static_cast<FT_Face>(shaped.font.face->ftFace());
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(shaped.size * scale * 64)), 72,
                       72) != 0) {
    return;
  }
  std::vector<GlyphBitmap> bitmaps;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const PlacedGlyph& placed : glyphs) {
    GlyphBitmap bitmap;
    if (!renderGlyph(face, placed, shaped.font, shaped.size, scale, bitmap)) continue;
    minX = std::min(minX, bitmap.left);
    minY = std::min(minY, bitmap.top);
    maxX = std::max(maxX, bitmap.left + bitmap.width);
    maxY = std::max(maxY, bitmap.top + bitmap.rows);
    bitmaps.push_back(std::move(bitmap));
  }
  if (bitmaps.empty() || style.alpha <= 0) return;

  const int width = maxX - minX;
  const int height = maxY - minY;
  // Overlapping glyphs (joined letters, marks) add their coverage, capped at full.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height));
  for (const GlyphBitmap& bitmap : bitmaps) {
    for (int y = 0; y < bitmap.rows; ++y) {
      auto* row = coverage.data() +
                  static_cast<std::ptrdiff_t>(bitmap.top - minY + y) * width +  // NOLINT
                  (bitmap.left - minX);
      const auto* source =
          bitmap.coverage.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width;  // NOLINT
      for (int x = 0; x < bitmap.width; ++x) {
        row[x] = static_cast<std::uint8_t>(std::min(255, row[x] + source[x]));  // NOLINT
      }
    }
  }

  const auto table = coverageTable(style.color, std::clamp(style.alpha, 0.0f, 1.0f));
  const std::array<unsigned, 3> rgb{(style.color >> 16U) & 0xFFU, (style.color >> 8U) & 0xFFU,
                                    style.color & 0xFFU};
  std::vector<std::uint8_t> rgba(coverage.size() * 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    const unsigned a = table[coverage[i]];
    for (std::size_t c = 0; c < 3; ++c) {
      rgba[i * 4 + c] = static_cast<std::uint8_t>((rgb[c] * a + 127) / 255);
    }
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(a);
  }
  layout.image = std::make_shared<const Image>(width, height, std::move(rgba));
  layout.imageX = static_cast<float>(minX) / scale;
  layout.imageY = static_cast<float>(minY) / scale;
}

}  // namespace umbrakor::runtime
