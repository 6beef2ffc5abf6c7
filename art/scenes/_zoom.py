"""Helpers shared by the cell's close-ups: a zoom is painted 1360 wide, with
everything that can be tapped inside the middle 1024."""
import numpy as np

from painter import Layer, box, colour, glow, rounded, smoothstep

LEFT, RIGHT, HEIGHT = -168, 1192, 768
WIDTH = RIGHT - LEFT


def canvas(seed, z=0):
    return Layer(LEFT, 0, WIDTH, HEIGHT, z=z, seed=seed)


def big_stones(L, x0=LEFT - 20, x1=RIGHT + 20, y0=-40, y1=HEIGHT + 40, course=(120, 170), length=(190, 320),
               base="7c7c78", dim=1.0, normal=(0, 0, 1)):
    """Masonry seen close: few, large stones with deep chipped edges."""
    u = L.uniform
    L.part(box(x0, y0, x1, y1), "2a2824", bevel=1, ink=0, shadow=0)
    y = y0
    while y < y1:
        h = u(*course)
        x = x0 - u(0, 160)
        while x < x1:
            w = u(*length)
            q = np.array([(x, y), (x + w - 6, y), (x + w - 6, y + h - 6), (x, y + h - 6)]) + u(-6, 6, (4, 2))
            L.part(rounded(rounded(q, 0.06), 0.25), colour(base) * u(0.72, 1.1) * dim, bevel=16, height=0.7, chip=4.5,
                   rough=2.0, mottle=0.14, ink=1.7, normal=(normal[0] + u(-0.1, 0.1), normal[1] + u(-0.1, 0.1), 1))
            x += w
        y += h


def vignette(L, x=512, y=384, r=620, floor=0.2):
    L.buf[8] *= floor + (1 - floor) * smoothstep(0.15, 0.6, glow(L, x, y, r))
