"""Arches: outlines of round-headed openings and the voussoir rings around them."""
import numpy as np

from .masonry import stone, stone_colour


def arch(x, springing, w, h, n):
    """Points along an arch of half-width w and rise h, springing at y=springing, from left to right."""
    t = np.linspace(0, 1.25, n + 1)
    left = np.c_[-w * (np.cos(t) - np.cos(1.25)) / (1 - np.cos(1.25)), -h * np.sin(t) / np.sin(1.25)]
    return np.vstack([left, left[-2::-1] * (-1, 1)]) + (x, springing)


def opening(x, springing, w, h, bottom):
    """Outline of a round-headed opening down to y=bottom."""
    return np.vstack([[(x - w, bottom)], arch(x, springing, w, h, 14), [(x + w, bottom)]])


def ring(layer, x, springing, w, h, thickness, n, bottom, **kw):
    """The jamb stones and voussoirs of an arch."""
    inner, outer = arch(x, springing, w, h, n), arch(x, springing, w + thickness, h + thickness * 1.1, n)
    ys = np.linspace(springing, bottom, max(2, int((bottom - springing) / 44) + 1))
    for f in (1, -1):
        for i in range(len(ys) - 1):
            e = thickness * (1.3 if i % 2 else 0.95)
            stone(layer, [(x + f * w, ys[i]), (x + f * (w + e), ys[i]), (x + f * (w + e), ys[i + 1]),
                          (x + f * w, ys[i + 1])], col=stone_colour(layer) * 1.12, **kw)
    for i in range(2 * n):
        stone(layer, [outer[i], outer[i + 1], inner[i + 1], inner[i]], col=stone_colour(layer) * 1.12, **kw)
