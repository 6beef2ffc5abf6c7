"""Stones, walls and floors."""
import numpy as np

from painter import box, colour, rounded

STONE = "85847e"


def stone_colour(layer, base=STONE, dim=1.0):
    """A stone's colour: a base with per-stone value and a slight warm/cold drift."""
    u = layer.uniform
    return colour(base) * u(0.72, 1.12) * (1 + u(-0.05, 0.06) * np.array([1, 0.2, -1])) * dim


def stone(layer, corners, crack=0.24, **kw):
    """One stone from its four (or more) corners: softened, chipped, inflated, with cracks and scratches."""
    u = layer.uniform
    q = np.array(corners, float)
    c = q.mean(0)
    style = dict(
        col=stone_colour(layer), bevel=u(4, 9), height=0.7, chip=1.8, rough=1, shadow=3, mottle=0.11, ink=1.1,
        normal=(u(-0.13, 0.13), u(-0.13, 0.13), 1),
    )
    style.update(kw)
    layer.part(rounded(rounded(q + u(-2, 2, q.shape), u(0.05, 0.13)), 0.25), **style)
    if u() < crack:
        p = q[0] + (q[1] - q[0]) * u(0.2, 0.8)
        layer.line(np.linspace(p, c + (u(-15, 15), 14), 6) + u(-3, 3, (6, 2)), 1.7)
    for _ in range(3):
        p = c + (q[layer.rng.integers(len(q))] - c) * u(0.2, 0.7)
        layer.line(np.linspace(p, p + (u(3, 10), u(-2, 2)), 4), 1.3, 0.5)


def wall(layer, x0, x1, y0, y1, lean=0.0, size=1.0, dim=1.0, mortar="47443e", base=STONE, wave=4.0):
    """Courses of stones from the bottom up between x0..x1, y0..y1; lean tilts the stones' normals sideways."""
    u = layer.uniform
    layer.part(box(x0, y0, x1, y1), mortar, bevel=1, shadow=0, ink=0)
    bend = lambda x, y: (x, y + wave * np.sin(x / 120 + y / 70) * (y < y1 - 1))
    y = y1
    while y > y0:
        h = u(30, 58) * size
        x = x0
        while x < x1:
            X = x + u(46, 112) * size
            X = x1 if X > x1 - 28 * size else X
            rows = [(y - h, y - h / 2), (y - h / 2, y)] if h > 46 * size and u() < 0.25 else [(y - h, y)]
            for a, b in rows:
                stone(
                    layer, [bend(x + 1, a + 1), bend(X - 1, a + 1), bend(X - 1, b), bend(x + 1, b)],
                    col=stone_colour(layer, base, dim), normal=(lean + u(-0.13, 0.13), u(-0.13, 0.13), 1),
                )
            x = X
        y -= h


def floor(layer, rows, centre_x, horizon_y, spread=260, x_range=(-760, 760), dim=0.92, base=STONE):
    """Flagstones in perspective: rows is the list of row edges (design y, near rows lower)."""
    u = layer.uniform
    at = lambda s, y: (centre_x + s * (y - horizon_y) / spread, y + 2.5 * np.sin(s / 60 + y))
    for a, b in zip(rows, rows[1:]):
        s = x_range[0] + u(0, 60)
        while s < x_range[1]:
            e = s + u(60, 125)
            stone(
                layer, [at(s + 1, a + 1), at(e - 1, a + 1), at(e - 1, b), at(s + 1, b)],
                normal=(u(-0.1, 0.1), -0.9, 0.7), z=(a - rows[0]) * 1.5, bevel=4, col=stone_colour(layer, base, dim),
            )
            s = e


def pier(layer, x, top, bottom, half=33, z=22, dim=1.0):
    """A column of big dressed blocks with a capital and a plinth."""
    for y in np.arange(bottom - 24, top, -44):
        stone(layer, [(x - half, y - 44), (x + half, y - 44), (x + half, y), (x - half, y)], bevel=20, height=0.5, z=z,
              col=stone_colour(layer, dim=dim))
        layer.bump(box(x - half * 0.66, y - 44, x + half * 0.66, y), 12, 9)
    stone(layer, [(x - half - 13, top - 12), (x + half + 13, top - 12), (x + half - 2, top + 22), (x - half + 2, top + 22)],
          z=z + 12, shadow=8)
    stone(layer, [(x - half - 19, top - 26), (x + half + 19, top - 26), (x + half + 19, top - 8), (x - half - 19, top - 8)],
          z=z + 16)
    stone(layer, [(x - half - 7, bottom - 30), (x + half + 7, bottom - 30), (x + half + 11, bottom - 10),
                  (x - half - 11, bottom - 10)], z=z + 8)
    stone(layer, [(x - half - 15, bottom - 12), (x + half + 15, bottom - 12), (x + half + 17, bottom + 22),
                  (x - half - 17, bottom + 22)], z=z + 12, shadow=7)
