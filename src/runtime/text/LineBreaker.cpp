/*
 * Cuts each paragraph's glyphs into spans, one per line, then turns the spans into positioned
 * lines and glyphs. All spans are collected before anything is placed, because without a wrap
 * width the box is as wide as the widest line, and alignment needs that width. Spaces take part in
 * the breaking and move the pen, but are left out of the visible width and of the glyphs handed on
 * for drawing.
 */
#include "runtime/text/LineBreaker.h"

#include <algorithm>
#include <cstddef>

namespace umbrakor::runtime {
namespace {

struct Span {
  std::size_t begin = 0;  // glyph indices within a paragraph
  std::size_t end = 0;
};

// Width of glyphs [begin, end) without the spaces that trail them.
float visibleWidth(const std::vector<ShapedGlyph>& glyphs, Span span) {
  std::size_t end = span.end;
  while (end > span.begin && glyphs[end - 1].space) --end;
  float width = 0;
  for (std::size_t i = span.begin; i < end; ++i) width += glyphs[i].advance;
  return width;
}

// The next line starting at `begin`: as many glyphs as fit, ended at the last break chance.
std::size_t lineEnd(const std::vector<ShapedGlyph>& glyphs, std::size_t begin,
                    std::optional<float> wrapWidth) {
  if (!wrapWidth) return glyphs.size();
  float width = 0;
  // Equal to `begin` as long as no break chance has been seen.
  std::size_t lastBreak = begin;
  for (std::size_t i = begin; i < glyphs.size(); ++i) {
    const ShapedGlyph& glyph = glyphs[i];
    // A space never overflows, so it stays on the line it ends. `i > begin` accepts the first
    // glyph however wide it is. With width 10 and advances of 4, "ab cd" overflows at 'c' and
    // breaks at index 3, after the space.
    if (!glyph.space && width + glyph.advance > *wrapWidth && i > begin) {
      if (lastBreak > begin) return lastBreak;
      // No break chance: split the word, but never inside a cluster.
      std::size_t split = i;
      while (split > begin + 1 && glyphs[split - 1].cluster == glyphs[split].cluster) --split;
      // At least begin + 1, so each line takes a glyph and the loop in breakParagraph ends.
      return split;
    }
    width += glyph.advance;
    if (glyph.breakAfter) lastBreak = i + 1;
  }
  return glyphs.size();
}

std::vector<Span> breakParagraph(const ShapedParagraph& paragraph, std::optional<float> wrapWidth) {
  std::vector<Span> spans;
  std::size_t begin = 0;
  // Runs once even for an empty paragraph, whose empty span becomes a blank line with full height.
  do {
    const std::size_t end = lineEnd(paragraph.glyphs, begin, wrapWidth);
    spans.push_back({begin, end});
    begin = end;
  } while (begin < paragraph.glyphs.size());
  return spans;
}

float alignedX(TextAlign align, float boxWidth, float lineWidth) {
  switch (align) {
    case TextAlign::Center:
      return (boxWidth - lineWidth) / 2;
    case TextAlign::Right:
      return boxWidth - lineWidth;
    case TextAlign::Left:
      break;
  }
  return 0;
}

}  // namespace

void LineBreaker::layout(const ShapedText& shaped, const TextStyle& style,
                         std::optional<float> wrapWidth, TextLayout& layout,
                         std::vector<PlacedGlyph>& glyphs) {
  // Points into `shaped`, which outlives the call; the address also tells below whether two lines
  // belong to the same paragraph.
  struct Pending {
    const ShapedParagraph* paragraph;
    Span span;
  };
  std::vector<Pending> pending;
  for (const auto& paragraph : shaped.paragraphs) {
    for (const Span span : breakParagraph(paragraph, wrapWidth))
      pending.push_back({&paragraph, span});
  }
  // An empty text has no lines and no height.
  if (pending.size() == 1 && pending.front().paragraph->glyphs.empty()) pending.clear();

  for (const auto& [paragraph, span] : pending) {
    const float width = visibleWidth(paragraph->glyphs, span);
    // Grows from the value already there, so the caller must pass a fresh layout.
    layout.textWidth = std::max(layout.textWidth, width);
  }
  layout.width = wrapWidth ? *wrapWidth : layout.textWidth;
  // Never negative: a strongly negative leading puts lines on top of each other but does not stack
  // them upwards.
  const float pitch = std::max(0.0f, shaped.ascent + shaped.descent + style.leading);

  float top = 0;
  for (std::size_t n = 0; n < pending.size(); ++n) {
    const auto& [paragraph, span] = pending[n];
    TextLine line;
    line.width = visibleWidth(paragraph->glyphs, span);
    line.x = alignedX(style.align, layout.width, line.width);
    line.top = top;
    line.baseline = top + shaped.ascent;
    line.ascent = shaped.ascent;
    line.descent = shaped.descent;
    const bool last = n + 1 == pending.size() || pending[n + 1].paragraph != paragraph;
    line.firstChar = span.begin < paragraph->glyphs.size() ? paragraph->glyphs[span.begin].cluster
                                                           : paragraph->firstChar;
    // A wrapped line runs up to the first character of the next, so its hanging spaces count as
    // characters though not as width: "ab " has charCount 3 and the width of "ab".
    const std::size_t endChar =
        last ? paragraph->endChar : paragraph->glyphs[pending[n + 1].span.begin].cluster;
    line.charCount = endChar - line.firstChar;
    float pen = line.x;
    for (std::size_t i = span.begin; i < span.end; ++i) {
      const ShapedGlyph& glyph = paragraph->glyphs[i];
      if (!glyph.space) {
        // y grows downwards here while offsetY grows upwards, hence the minus.
        glyphs.push_back({glyph.id, pen + glyph.offsetX, line.baseline - glyph.offsetY});
      }
      pen += glyph.advance;
    }
    layout.lines.push_back(line);
    // Overwritten by each line, so the last one decides and no leading follows it. Ascent 8,
    // descent 2, leading 5 and two lines give 15 + 10 = 25.
    layout.height = top + shaped.ascent + shaped.descent;
    top += pitch;
  }
}

}  // namespace umbrakor::runtime
