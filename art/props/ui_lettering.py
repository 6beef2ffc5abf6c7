"""Forged lettering for the title: letters cut from a heavy book face, iron under gilding.

The title is the only text ever painted; everything else the player reads is a text field.
"""
import cairo
import numpy as np

from painter import curve, polygon, tube
from props.ui_kit import IRON

FONT = "Vollkorn Black"
WORD = "Umbrakor"


def glyph_outlines(ch, size):
    """The outlines of one letter as a list of point arrays, origin on the baseline at the letter's left, and its advance."""
    surf = cairo.ImageSurface(cairo.FORMAT_A8, 8, 8)
    ctx = cairo.Context(surf)
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.set_tolerance(0.05)
    ctx.move_to(0, 0)
    ctx.text_path(ch)
    rings, cur = [], []
    for kind, pts in ctx.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            if len(cur) > 2:
                rings.append(np.array(cur))
            cur = [pts]
        elif kind == cairo.PATH_LINE_TO:
            cur.append(pts)
        elif kind == cairo.PATH_CLOSE_PATH:
            if len(cur) > 2:
                rings.append(np.array(cur))
            cur = []
    if len(cur) > 2:
        rings.append(np.array(cur))
    return rings, ctx.text_extents(ch).x_advance


def lettering(L, x, y, size=120, spacing=-2):
    """Forge the word with its left baseline at (x, y)."""
    L.seed("ui/title/letters")
    pen = x
    placed = []
    for i, ch in enumerate(WORD):
        rings, adv = glyph_outlines(ch, size if i else size * 1.25)
        dy = L.uniform(-3, 3)
        rot = L.uniform(-2.5, 2.5)
        placed.append((pen, y + dy, rot, rings, adv))
        pen += adv + spacing
    # a thorned bar under the word
    x1 = pen
    bar = curve([(x - 18, y + 4), ((x + x1) / 2, y + 12), (x1 + 18, y + 2)])
    L.part(tube(bar, 3, 12, 14, 12, 3), IRON, metal=0.8, bevel=3, rough=0.6, chip=0.8, ink=1.3, shadow=6)
    for t in np.linspace(0.06, 0.94, 15):
        p = bar[int(t * (len(bar) - 1))]
        s = 1 if int(t * 15) % 2 else -1
        L.part(polygon([(p[0] - 4, p[1]), (p[0] + 4, p[1]), (p[0] + 7 * s, p[1] + s * 11)]), IRON, metal=0.8, bevel=1.5, ink=1.0, shadow=2)
    for px, py, rot, rings, adv in placed:
        with L.at(px + 3, py + 4, 1.0, rot):
            L.part(rings, "2e2622", metal=0.6, bevel=4, rough=0.6, chip=0.5, ink=1.6, shadow=9, shadow_strength=0.8)
        with L.at(px, py, 1.0, rot):
            L.part(rings, "a07a38", metal=1.0, bevel=3.5, rough=0.45, chip=1.1, ink=1.1, shadow=2, height=0.7, z=3, mottle=0.2)
            L.bump(rings, -1.5, 2.5, 0.15)
    return x1


def feather(L, x, y, scale=1.0, angle=-28):
    with L.at(x, y, scale, angle):
        L.part(tube("0,0 60,-2 130,-6 190,-14", 1, 3, 3, 1), "b0a898", ink=0.7, shadow=2)
        for i in range(30):
            t = 0.15 + i / 36
            px = 190 * t
            for s in (1, -1):
                l = 26 * np.sin(np.pi * min(1, t * 1.1)) + 4
                L.part(tube(curve([(px, -14 * t * t), (px + 10, -14 * t * t + s * l * 0.6), (px + 20, -14 * t * t + s * l)]), 4, 4, 1.5), "1c1c26", metal=0.5, height=0.5, ink=0.5, shadow=1.5)


def word_width(size=120, spacing=-2):
    """The advance of the whole word as lettering() sets it."""
    return sum(glyph_outlines(ch, size * (1.25 if i == 0 else 1))[1] + spacing for i, ch in enumerate(WORD))
